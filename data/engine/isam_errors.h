// The engine's error codes. Every layer keeps its own 16-bit error word; a layer that sees a
// lower layer fail either stores one of its own codes or copies the lower word unchanged, so a
// code keeps its meaning wherever it is read.
#pragma once

#include "platform/base/types.h"

// I/O layer and handle table.
inline constexpr SHORT kIoPathNotFound = -2;
inline constexpr SHORT kIoTooManyOpen = -3;  // also: a handle-table slot that does not exist
inline constexpr SHORT kIoAccessRefused = -4;
inline constexpr SHORT kIoFileNotFound = -5;
inline constexpr SHORT kIoInvalidHandle = -7;
inline constexpr SHORT kIoLockViolation = -8;
inline constexpr SHORT kIoSharingBuffer = -9;
inline constexpr SHORT kIoShortRead = -10;
inline constexpr SHORT kIoShortWrite = -11;
inline constexpr SHORT kIoSeekMissed = -12;
inline constexpr SHORT kIoDiskFull = -13;
inline constexpr SHORT kIoNoMemory = -30;
inline constexpr SHORT kIoFileExists = -31;
inline constexpr SHORT kIoTableFull = -32;
inline constexpr SHORT kIoParkCloseFailed = -33;
inline constexpr SHORT kIoReopenFailed = -34;

// Index file and key trees.
inline constexpr SHORT kIdxExists = -101;
inline constexpr SHORT kIdxMissing = -102;
inline constexpr SHORT kIdxNotIndexFile = -103;  // also: a head whose values cannot be
inline constexpr SHORT kIdxTableFull = -104;
inline constexpr SHORT kIdxBadSlot = -105;
inline constexpr SHORT kIdxTreeExists = -106;
inline constexpr SHORT kIdxNoTree = -107;
inline constexpr SHORT kIdxBadKeyNumber = -108;
inline constexpr SHORT kIdxNoWriteAccess = -109;
inline constexpr SHORT kIdxDuplicate = -110;
inline constexpr SHORT kIdxNoEntry = -111;
inline constexpr SHORT kIdxNoCurrent = -112;
inline constexpr SHORT kIdxBadMode = -113;
inline constexpr SHORT kIdxKeyTooLong = -114;
inline constexpr SHORT kIdxBadPosition = -115;
inline constexpr SHORT kIdxAccessRefused = -119;
inline constexpr SHORT kIdxCreateFailed = -120;
inline constexpr SHORT kIdxOpenFailed = -121;
inline constexpr SHORT kIdxWriteFailed = -123;
inline constexpr SHORT kIdxReadFailed = -124;  // also: a node whose contents cannot be
inline constexpr SHORT kIdxHeadWriteFailed = -126;
inline constexpr SHORT kIdxHeadReadFailed = -127;  // also: a key record whose values cannot be
inline constexpr SHORT kIdxTooDeep = -128;
inline constexpr SHORT kIdxTooLarge = -129;
inline constexpr SHORT kIdxExtendFailed = -130;
inline constexpr SHORT kIdxBadNodeOffset = -131;
inline constexpr SHORT kIdxFreeListDamaged = -132;
inline constexpr SHORT kIdxFreeWriteFailed = -133;
inline constexpr SHORT kIdxNoMemory = -138;

// Record file, free-space file and record locks.
inline constexpr SHORT kRecExists = -201;
inline constexpr SHORT kRecMissing = -202;
inline constexpr SHORT kRecBadSignature = -203;  // also: a head whose values cannot be
inline constexpr SHORT kRecBadSlot = -205;
inline constexpr SHORT kRecBadPosition = -206;
inline constexpr SHORT kRecBadLength = -207;
inline constexpr SHORT kRecNotWritable = -208;
inline constexpr SHORT kRecLockRefused = -211;
inline constexpr SHORT kRecUnlockFailed = -212;
inline constexpr SHORT kRecAccessRefused = -213;
inline constexpr SHORT kRecBadTag = -214;  // also: a block header whose values cannot be
inline constexpr SHORT kRecCreateFailed = -216;
inline constexpr SHORT kRecOpenFailed = -217;
inline constexpr SHORT kRecDataWriteFailed = -219;
inline constexpr SHORT kRecDataReadFailed = -220;
inline constexpr SHORT kRecHeadWriteFailed = -222;
inline constexpr SHORT kRecHeadReadFailed = -223;
inline constexpr SHORT kRecTooLarge = -224;
inline constexpr SHORT kRecExtendFailed = -225;
inline constexpr SHORT kRecBlockReadFailed = -226;
inline constexpr SHORT kRecBlockWriteFailed = -227;
inline constexpr SHORT kRecNoMemory = -228;
inline constexpr SHORT kRecTableFull = -401;
inline constexpr SHORT kRecFileBadSlot = -402;
inline constexpr SHORT kRecNoRecord = -404;
inline constexpr SHORT kRecNoCurrent = -405;
inline constexpr SHORT kRecLocked = -407;
inline constexpr SHORT kRecLockTableFull = -409;

// The code of a Windows error that has no engine code of its own: 0xC000 with the error's low
// 14 bits, as a signed 16-bit value.
inline constexpr SHORT IsamWindowsErrorCode(DWORD error) {
  return static_cast<SHORT>(0xC000u | (error & 0x3FFFu));
}
