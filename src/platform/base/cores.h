#pragma once

/// The number of processors that this process may run on: those of its CPU set, which `taskset` and container limits
/// narrow, and at least 1.
int UsableCores();
