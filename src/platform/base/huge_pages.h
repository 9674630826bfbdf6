#pragma once

#include <cstddef>

/// Asks the system to back the whole large pages inside [data, data + bytes) with large pages. A buffer of many
/// megabytes that is filled once, in order, then takes a page fault every 2 MiB instead of every 4 KiB. Does nothing
/// where the system gives no such advice; the memory and its contents are the same either way.
void AdviseHugePages(void* data, std::size_t bytes);
