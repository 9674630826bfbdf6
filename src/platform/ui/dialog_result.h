#pragma once

/// The button with which a dialog or a message box was closed.
enum class DialogResult { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

inline constexpr DialogResult IDOK = DialogResult::Ok;
inline constexpr DialogResult IDCANCEL = DialogResult::Cancel;
inline constexpr DialogResult IDYES = DialogResult::Yes;
inline constexpr DialogResult IDNO = DialogResult::No;
