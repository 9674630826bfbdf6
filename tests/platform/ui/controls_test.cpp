/*
 * Puts controls and small layouts into an open dialog, acts on them as a user would and compares
 * what is shown with what the controls report. The driver window finds a control by its caption.
 * Each test declares its controls before the form, so that they outlive it, and announces an
 * expected message before the step that raises it.
 */
#include "platform/ui/controls.h"

#include <gmock/gmock.h>

#include "platform/base/not_set.h"
#include "platform/ui/dialog.h"
#include "support/driver.h"

namespace {

/// An open dialog around a layout.
class Form : public ui::CDialog {
public:
    // The driver is bound to the form before this body runs. Settle comes last, so that the tests
    // measure a finished layout.
    explicit Form(const ui::Item& layout, bool resizable = false) : CDialog(nullptr, "入力") {
        SetLayout(layout);
        if (resizable) {
            SetResizable();
        }
        Create();
        test::Settle();
    }

    test::Window user{*this};
};

TEST(NumberField, ReadsWhatItShowsAndRefusesTheRest) {
    ui::NumberField field{{.decimals = 2, .min = -5.0, .max = 99.99}};
    Form form(ui::Row{"値", field});
    // Rounding to the field's decimals comes before the bounds: 99.994 becomes 99.99 and passes,
    // 99.996 becomes 100.00 and is refused. A number out of bounds is still returned; a refused
    // text gives kNotSet, and so does a blank, which is valid.
    const struct {
        const char* typed;
        double value;
        bool valid;
    } cases[] = {
        {"1.236", 1.24, true},   {"－１．５", -1.5, true},  {" ", kNotSet, true},    {"-5", -5.0, true},
        {"99.994", 99.99, true}, {"99.996", 100.0, false},  {"-5.01", -5.01, false}, {"1,5", kNotSet, false},
        {"nan", kNotSet, false}, {"-9e32", kNotSet, false},
    };
    for (const auto& [typed, value, valid] : cases) {
        form.user.Type("値", typed);
        if (!valid) {
            test::ExpectMessage("-5.00 から 99.99 までの数値を入力してください。");
        }
        EXPECT_EQ(field.Check(), valid) << typed;
        EXPECT_EQ(field.GetValue(), value) << typed;
    }
    field.SetValue(kNotSet);
    EXPECT_EQ(form.user.Text("値"), "");
}

// A result out of bounds stays red when the field changes between shown and editable.
TEST(NumberField, KeepsItsTextColourThroughAChangeOfReadOnly) {
    ui::NumberField field{{.readOnly = true}};
    Form form(ui::Row{"結果", field});
    const COLORREF standard = form.user.FieldTextColor("結果");
    field.SetForeColor(kRed);
    EXPECT_EQ(form.user.FieldTextColor("結果"), kRed);
    field.SetReadOnly(false);
    EXPECT_EQ(form.user.FieldTextColor("結果"), kRed);
    field.SetForeColor(standard);
    EXPECT_EQ(form.user.FieldTextColor("結果"), standard);
}

TEST(TextField, RefusesACharacterThatCannotBeStored) {
    ui::TextField name;
    Form form(ui::Row{"名前", name});
    form.user.Type("名前", "ケース①");
    EXPECT_TRUE(form.CheckControls());
    form.user.Type("名前", "ケース한");
    test::ExpectMessage("「한」");
    EXPECT_FALSE(form.CheckControls());
}

TEST(Panel, ChecksOnlyWhatTheUserCanCorrect) {
    ui::NumberField field{{.max = 1.0}};
    ui::Page part(ui::Row{"値", field});
    Form form(part);
    // SetValue takes 2.0 over the maximum of 1.0 without a message; only the check complains.
    // Disabling the page is enough to exempt the field, whose value stays out of bounds.
    field.SetValue(2.0);
    test::ExpectMessage("数値");
    EXPECT_FALSE(form.CheckControls());
    part.EnableWindow(false);
    EXPECT_TRUE(form.CheckControls());
}

TEST(Choices, CallTheirHandlersForTheUserOnly) {
    ui::RadioGroup radios{"常時", "地震時"};
    ui::CheckBox check{"A&B"};
    ui::ComboBox combo{"地層値", "逆算値"};
    Form form(ui::Column{ui::Row{radios}, check, ui::Row{"強度", combo}});
    // The weights 1, 10 and 100 show in one sum which handlers ran and how often.
    int changes = 0;
    radios.OnChange([&] { changes += 1; });
    check.OnChange([&] { changes += 10; });
    combo.OnChange([&] { changes += 100; });

    // Index 7 names neither of the two buttons, so the group is left without a choice.
    radios.SetValue(7);
    check.SetValue(true);
    combo.SetValue(1);
    EXPECT_EQ(radios.GetValue(), ui::kNoChoice);
    EXPECT_FALSE(form.user.IsChecked("常時"));
    EXPECT_EQ(changes, 0);

    // The second click on the chosen button changes nothing, so the sum is 1 + 10 + 100 = 111 and
    // not 112.
    form.user.Click("地震時");
    form.user.Click("地震時");
    form.user.Click("A&B");
    form.user.Choose("強度", "地層値");
    EXPECT_EQ(changes, 111);
    EXPECT_EQ(radios.GetValue(), 1);
    EXPECT_FALSE(check.GetValue());
    EXPECT_EQ(combo.GetValue(), 0);
}

TEST(Layout, CaptionsAndUnitsFollowTheirField) {
    ui::NumberField start;
    ui::NumberField pitch;
    ui::Label caption{"開始"};
    pitch.EnableWindow(false);
    Form form(ui::Group{"範囲", ui::Row{caption, start, "(m)", "ピッチ", pitch, "cm"}});
    EXPECT_TRUE(form.user.IsEnabled("(m)"));
    EXPECT_FALSE(form.user.IsEnabled("cm"));

    start.EnableWindow(false);
    EXPECT_FALSE(caption.IsWindowEnabled());
    EXPECT_FALSE(form.user.IsEnabled("(m)"));

    // The heading of the group stays while one of its fields is visible and goes with the last
    // one.
    start.ShowWindow(false);
    EXPECT_THAT(form.user.Texts(), testing::ElementsAre("範囲", "ピッチ", "cm"));
    pitch.ShowWindow(false);
    EXPECT_THAT(form.user.Texts(), testing::IsEmpty());
    start.ShowWindow();
    EXPECT_THAT(form.user.Texts(), testing::ElementsAre("範囲", "開始", "(m)"));
}

TEST(Layout, AGridLinesUpItsFields) {
    ui::NumberField narrow{{.decimals = 0, .min = 0, .max = 9}};
    ui::NumberField wide{{.decimals = 3, .min = -99999, .max = 0}};
    Form form(ui::Grid{{"a", narrow, "(m)"}, {"長い見出し", wide}});
    EXPECT_EQ(narrow.GetWindowRect().left, wide.GetWindowRect().left);
    EXPECT_EQ(narrow.GetWindowRect().right, wide.GetWindowRect().right);
}

TEST(Layout, SpareRoomGoesToWhatGrowsAndNotToAStretch) {
    ui::Canvas graph{{.grows = true}};
    ui::Button upper{"上"};
    ui::Button lower{"下"};
    ui::Button side{"横"};
    Form form(ui::Column{ui::Group{"操作", upper, ui::Stretch{}, lower}, ui::Row{graph, ui::Column{side}}}, true);
    const CRect before = graph.GetWindowRect();
    // Only the graph may take the extra 100 by 60; a stretch that claimed height would leave it
    // less than 60. Shrinking by far too much stops at the size the form opened with.
    form.user.ResizeBy(100, 60);
    EXPECT_EQ(graph.GetWindowRect(), CRect(before.TopLeft(), before.BottomRight() + CSize(100, 60)));
    form.user.ResizeBy(-500, -500);
    EXPECT_EQ(graph.GetWindowRect(), before);
}

TEST(Layout, AFixedDialogGrowsForALongerLabelButNotForAPath) {
    ui::Label note{"短い"};
    ui::Label path{"", {.width = 20, .framed = true}};
    Form form(ui::Column{note, path});
    const double width = form.GetClientRect().Width();
    form.user.ResizeBy(50, 50);
    // The label with a set width ignores its text, while the one without makes even a fixed dialog
    // wider.
    path.SetWindowText(std::string(200, 'x'));
    test::Settle();
    EXPECT_EQ(form.GetClientRect().Width(), width);
    note.SetWindowText(std::string(80, 'x'));
    test::Settle();
    EXPECT_GT(form.GetClientRect().Width(), width);
}

}  // namespace
