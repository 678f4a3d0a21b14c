#pragma once
// Failure numbers of reading and writing files, beside those of
// RuntimeFailure.h; rt::FailureDescription gives their descriptions.
namespace rt {

inline constexpr int kOutOfMemory = 7;             // a field or a grid beyond its bounds
inline constexpr int kInputPastEndOfFile = 62;     // a record cut off by the end of its file
inline constexpr int kPathFileAccessError = 75;    // a file that cannot be read or written
inline constexpr int kInvalidPropertyValue = 380;  // a value no control can take

}  // namespace rt
