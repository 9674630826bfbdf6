#include "platform/base/archive.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/base/calendar_time.h"
#include "platform/base/cp932.h"

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

size_t CArchive::ExchangeCount(size_t count, size_t minItemBytes) {
    auto stored = static_cast<std::int32_t>(count);
    ExchangeOne(stored);
    if (IsLoading()) {
        Require(stored >= 0 && static_cast<size_t>(stored) <= BytesLeft() / minItemBytes,
                "個数がデータの長さに合いません");
    }
    return static_cast<size_t>(stored);
}

void CArchive::Write(std::string_view bytes) {
    m_bytes += bytes;
    m_position = m_bytes.size();
}

std::string_view CArchive::Read(size_t length) {
    Require(length <= BytesLeft(), "データが途中で終わっています");
    return std::string_view(m_bytes).substr(std::exchange(m_position, m_position + length), length);
}

void CArchive::Require(bool sound, std::string_view fault) const {
    if (!sound) {
        throw ArchiveError(Format("%s (%zu バイト目)。", CString(fault).c_str(), m_position));
    }
}

void CArchive::ExchangeBytes(void* value, size_t length) {
    if (IsStoring()) {
        Write({static_cast<const char*>(value), length});
    } else {
        std::memcpy(value, Read(length).data(), length);
    }
}

size_t CArchive::ExchangeStringLength(size_t length) {
    auto byte = static_cast<std::uint8_t>(std::min<size_t>(length, UINT8_MAX));
    ExchangeOne(byte);
    if (byte < UINT8_MAX) {
        return byte;
    }
    auto word = static_cast<std::uint16_t>(std::min<size_t>(length, UINT16_MAX));
    ExchangeOne(word);
    return word < UINT16_MAX ? word : ExchangeCount(length);
}

void CArchive::ExchangeOne(bool& value) {
    std::int32_t stored = IsStoring() && value;
    ExchangeOne(stored);
    value = stored != 0;
}

void CArchive::ExchangeOne(double& value) {
    ExchangeBytes(&value, sizeof value);
    Require(std::isfinite(value), "数値が壊れています");
}

void CArchive::ExchangeOne(CString& text) {
    if (IsStoring()) {
        const std::string bytes = ToCp932(text);
        ExchangeStringLength(bytes.size());
        Write(bytes);
    } else {
        text = FromCp932(Read(ExchangeStringLength(0)));
    }
}

void CArchive::ExchangeOne(CTime& time) {
    Require(IsLoading() || std::in_range<std::int32_t>(time.GetTime()), "日時が保存できる範囲を超えています");
    auto seconds = static_cast<std::int32_t>(time.GetTime());
    ExchangeOne(seconds);
    time = CTime(seconds);
}
