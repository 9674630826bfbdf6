#pragma once

#include <cstddef>
#include <memory>

#include "host/document/document.h"

namespace test {

/// The search case of the rain slope, on a coarse mesh, under 40 mm an hour, its water computed by the four programs at
/// two output times, and the stability of each time with its circles.
std::unique_ptr<Document> SeepageStudyDocument();

/// The Newmark slope with both models calculated on `samples` samples of the example's waveform about its peak: the
/// composite model on the plane, the circular one on the circle of least Ky of its search, adopted.
std::unique_ptr<Document> NewmarkStudyDocument(std::size_t samples);

/// The residential fill with the moments about six centres under both conditions.
std::unique_ptr<Document> ResidentialLandDocument();

/// Does with the seepage, Newmark and residential-land records of a document what the view and their result dialogs
/// do: draws each kind, builds its tables and graphs, and calculates where it holds results. False where a number
/// that a calculation gives is not finite.
bool UseStudies(Document& document);

}  // namespace test
