#pragma once

/// Which piece a trial keeps when its slip surface falls apart into several.
enum class SlipFaceChoice { MinimumFs = 0, Uppermost = 1, Lowest = 2 };
