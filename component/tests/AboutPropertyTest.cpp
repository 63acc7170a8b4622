/*
 * Tests the About entry's editor by replacing the application's message box with a handler that
 * records each box, then checks what the editor reports, what it shows and what it leaves
 * untouched; a last test pins the defaults of the base editor.
 */
#include "AboutSettings.h"
#include "MessageBoxService.h"
#include "Monvera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TShownBox {
    std::string Text;
    std::string Caption;
    TMessageBoxKind Kind;
};

// Catches what the editor shows, in place of a real message box.
class AboutPropertyTest : public testing::Test {
protected:
    AboutPropertyTest()
    {
        SetMessageBoxHandler([this](const std::string& text, const std::string& caption, TMessageBoxKind kind) {
            shown_.push_back({text, caption, kind});
        });
    }
    // The recording lambda captures this fixture, so the handler must be cleared before the
    // fixture is gone.
    ~AboutPropertyTest() override { SetMessageBoxHandler({}); }

    TMonvera monvera_{nullptr};
    // Declared after monvera_, so the component exists before the editor receives its address.
    TAboutProperty editor_{&monvera_, "About"};
    std::vector<TShownBox> shown_;
};

TEST_F(AboutPropertyTest, IsAReadOnlyEntryWithAnEditButton)
{
    const TPropertyAttributes attributes = editor_.GetAttributes();
    EXPECT_EQ(attributes, (TPropertyAttributes{paDialog, paReadOnly}));
    EXPECT_FALSE(attributes.Contains(paMultiSelect));
    EXPECT_EQ(editor_.GetValue(), "(About)");
    EXPECT_EQ(editor_.GetName(), "About");
    EXPECT_EQ(editor_.Component(), &monvera_);
}

TEST_F(AboutPropertyTest, EditShowsTheInformationBox)
{
    // Called through the base reference, as the design environment calls it, so the override is
    // what runs.
    TPropertyEditor& asEnvironmentSeesIt = editor_;
    asEnvironmentSeesIt.Edit();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].Caption, "TMonvera-Component version 1.00");
    EXPECT_EQ(shown_[0].Kind, TMessageBoxKind::Information);
    EXPECT_EQ(shown_[0].Text, std::string(kMakerCopyright) + "\r" + kLicenceNote + "\r\rE-Mail : " + kMakerEmail +
                                  "\rWEB   : " + kMakerWeb);
    // Lines in the box are separated by carriage returns alone.
    EXPECT_EQ(shown_[0].Text.find('\n'), std::string::npos);
}

TEST_F(AboutPropertyTest, LeavesTheComponentAlone)
{
    monvera_.SetInputCurrency(icEUR);
    monvera_.SetInputValue(5);
    editor_.Edit();
    EXPECT_EQ(monvera_.OutputValue(), 5.0);
    // Edit neither recalculates nor makes the editor the component's About reference.
    EXPECT_EQ(monvera_.About(), nullptr);
}

TEST(PropertyEditor, DefaultsOfTheBase)
{
    TPropertyEditor editor(nullptr, "Tag");
    EXPECT_EQ(editor.GetName(), "Tag");
    EXPECT_EQ(editor.GetAttributes(), (TPropertyAttributes{paMultiSelect, paRevertable}));
    EXPECT_EQ(editor.GetEditLimit(), 255);
    int values = 0;
    editor.GetValues([&](const std::string&) { ++values; });
    EXPECT_EQ(values, 0);
}

} // namespace
