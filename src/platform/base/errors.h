#pragma once

#include <stdexcept>

/// A fault in the user's data or surroundings, as opposed to one in the program. what() is one line for the user.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that cannot be read or written.
class FileError : public DataError {
public:
    using DataError::DataError;
};

/// A stored record that is cut short or makes no sense.
class ArchiveError : public DataError {
public:
    using DataError::DataError;
};

/// A character that CP932 lacks.
class EncodingError : public DataError {
public:
    using DataError::DataError;
};

/// What the user reads when an operation runs out of memory. The operation is given up and its data stay as they were.
inline constexpr char kOutOfMemoryText[] = "メモリが足りないため、この操作を中止しました。データは元のままです。";
