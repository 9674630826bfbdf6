#pragma once

/// Which dialog the pages of placement, settings and results serve. The staged cut puts its page of the case before
/// the cut ahead of them, and its anchors have a step dy, a cut elevation and results of their own.
enum class AnchorPagesHost { InstallationOrder, StagedCut };
