#pragma once

#include "platform/base/text.h"

class CPerDateGroundWaterData;

// The work file (.vgw), the only place where the study persists. Both functions throw DataError.

/// A failure leaves an existing file whole.
void SaveWorkFile(const CString& path, CPerDateGroundWaterData& data);

/// Replaces the settings, gauges and dates of `data`, but only once the whole file has proved sound.
void LoadWorkFile(const CString& path, CPerDateGroundWaterData& data);
