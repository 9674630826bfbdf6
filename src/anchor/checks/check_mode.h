#pragma once

/// Which anchor check a shown or printed result comes from. The host receives it as a code and passes it back unread.
enum class AnchorCheckMode { AfterInstallation = 0, InstallationOrder = 1, TopDown = 2, FixedSlipSurface = 3 };

/// The code that stands for the mode in the requests of host_messages.h.
constexpr int CodeOf(AnchorCheckMode mode) {
    return static_cast<int>(mode);
}
