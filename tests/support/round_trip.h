#pragma once

#include <string>

#include "platform/base/archive.h"

namespace test {

/// The bytes that the object's Serialize stores.
template <class Object>
std::string StoredBytes(Object& object) {
    CArchive ar = CArchive::ForStoring();
    object.Serialize(ar);
    return ar.Bytes();
}

/// Loads the object from bytes, all of which it must use.
template <class Object>
void LoadBytes(Object& object, std::string bytes) {
    CArchive ar = CArchive::ForLoading(std::move(bytes));
    object.Serialize(ar);
    ar.Require(ar.BytesLeft() == 0, "bytes are left over");
}

}  // namespace test
