#pragma once

#include <string_view>

#include "platform/base/errors.h"
#include "platform/input/model/case_array.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/soils/geology.h"

/// What a section file describes; docs/section-file.md gives its form.
struct SectionData {
    CConditionList conditions;
    CCaseArray cases;
    CGeologyArray geology;
};

/// A section file that is refused. what() is one line, "place: fault", with a place such as `cases[2].kh`.
class SectionFileError : public DataError {
public:
    using DataError::DataError;
};

/// Reads the JSON text of a section file. Throws SectionFileError.
SectionData ParseSection(std::string_view json);

/// Reads a section file. Throws FileError, or SectionFileError with the path before the place.
SectionData ReadSectionFile(const CString& path);
