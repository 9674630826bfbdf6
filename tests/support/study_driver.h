#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "common/study/sweep.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/drawing/image.h"
#include "support/sheet_driver.h"

// What a user does in every study dialog.

namespace test {

inline void TypeAll(Window& dialog, std::initializer_list<std::pair<Caption, double>> entries) {
    for (const auto& [caption, value] : entries) {
        dialog.Type(caption, value);
    }
}

inline void TypeSweep(Window& dialog, const char* caption, const Sweep& sweep) {
    TypeAll(dialog, {{caption, sweep.start}, {"～", sweep.end}, {"ピッチ", sweep.pitch}});
}

inline SheetDriver Results(const Window& dialog) {
    return {dialog, "常時 Fs"};
}

/// Registers the selected row under the proposed names.
inline void Register(Window& dialog) {
    ExpectDialog("ケースの登録", [](Window& names) { names.Click("OK"); });
    dialog.Click("ケース登録");
}

/// The bytes of a picture of the figure that is shown, to tell one figure from another.
inline std::string FigureOf(const Window& dialog) {
    ui::Image image(330, 210);
    dialog.Find<ui::Canvas>().Draw(image.GetDC(), {0, 0, 330, 210});
    return image.ToPng();
}

}  // namespace test
