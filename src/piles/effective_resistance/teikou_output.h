#pragma once

#include "common/report_content.h"

class CGrpSave;
class CTeikouData;
struct SectionExtent;

/// The two figures of the effective resistance and their legend, for a report. They are one picture, so that no page
/// break can part the graphs, which share their x axis.
ReportDrawing ResistanceDrawing(const CTeikouData& resistance);

/// Writes the Ru curve, the lines of Pr and 0.7 Pr and their crossings below the section, at the section's own x.
/// Nothing is written without a curve; false when any of it could not be written.
bool WriteResistanceGraph(CGrpSave& cad, const CTeikouData& resistance, const SectionExtent& section);
