#pragma once

#include "platform/base/archive.h"
#include "support/sections.h"

/// The three parts of a section as a document stores them.
struct StoredSection : test::Section {
    void Serialize(CArchive& ar) { ar.Exchange(conditions, cases, geology); }
};
