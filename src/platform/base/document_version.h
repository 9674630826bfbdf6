#pragma once

#include "platform/base/scoped.h"

/// The version of the documents that this program writes.
inline constexpr int kCurrentDocVersion = 466;

/// The first version that stores the conditions, strength and crack settings of each search with its results.
inline constexpr int kFirstVersionWithSearchKeys = 464;

/// The first version that stores the anchor and geotextile checks.
inline constexpr int kFirstVersionWithAnchors = 465;

/// The first version that stores the geotextile check of the hub.
inline constexpr int kFirstVersionWithGeotextile = 466;

/// The version of the document being stored or loaded. Every Serialize gates its optional fields on it.
int QuillonGetDocVer();

/// Makes QuillonGetDocVer answer another version until the end of the scope.
ScopedValue<int> UseDocVersion(int version);
