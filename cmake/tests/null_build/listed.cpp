extern "C" int Listed() { return 1; }
