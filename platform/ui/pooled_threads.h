// Qt's shared pool of threads, which image conversions and scaling use. Qt waits for a pool
// thread only until it has finished its work; a program that ends in between leaves the
// thread's records behind, and LeakSanitizer reports them. So the program stops the pool and
// waits until its threads have ended entirely.
#pragma once

// Waits for the pool's work, removes its threads and waits (a bounded time) until they are gone;
// after the application has ended (and deleted the pool), waits for the threads it left ending.
// The pool can be used again afterwards while the application lives.
void EndPooledThreads();
