/*
 * Checks how colour markup is split into runs of text and colour, first through the parser alone
 * and then through a text component. The parser tests compare whole run lists against a base
 * colour, covering both accepted tags and markup that stays visible. The component test then
 * checks the rich text switch and the fading of runs.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include "UiScene.h"

using namespace engine;

namespace {

constexpr Color kBase{0.1f, 0.2f, 0.3f, 1.0f};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Compares run by run, with a small tolerance on the colour channels because hex digits become
// fractions. The trace adds the input to each failure message, since one test calls this many
// times.
void ExpectRuns(std::string_view text, const std::vector<TextRun>& expected) {
    SCOPED_TRACE(std::string(text));
    const std::vector<TextRun> runs = ParseRichText(text, kBase);
    // Stops the helper here on a mismatch, so the loop can't index past the shorter list.
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text);
        EXPECT_NEAR(runs[i].color.r, expected[i].color.r, 1e-3f);
        EXPECT_NEAR(runs[i].color.g, expected[i].color.g, 1e-3f);
        EXPECT_NEAR(runs[i].color.b, expected[i].color.b, 1e-3f);
        EXPECT_NEAR(runs[i].color.a, expected[i].color.a, 1e-3f);
    }
}

}  // namespace

TEST(RichTextTest, ColourTagsBecomeRuns) {
    ExpectRuns("", {});
    ExpectRuns("plain", {{"plain", kBase}});
    ExpectRuns("Kill <color=#FF0000>3</color> wolves", {{"Kill ", kBase}, {"3", kRed}, {" wolves", kBase}});
    ExpectRuns("<color=red>a</color><COLOR=Lime>b</COLOR>", {{"a", kRed}, {"b", kGreen}});
    // The last hex pair is alpha: 80 is 128, so 128 / 255, about 0.5.
    ExpectRuns("<color=#00ff0080>half</color>", {{"half", {0, 1, 0, 128.0f / 255.0f}}});
    // A closing tag returns to the enclosing colour, not to the base: "c" is red again and "d" is
    // plain.
    ExpectRuns("<color=red>a<color=lime>b</color>c</color>d", {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBase}});
    ExpectRuns("<color=red>open to the end", {{"open to the end", kRed}});
    ExpectRuns("<color=red></color>x", {{"x", kBase}});
    ExpectRuns("<color=\"red\">q</color>", {{"q", kRed}});
}

TEST(RichTextTest, WhatIsNotAColourTagShowsAsTyped) {
    ExpectRuns("a</color>b", {{"a</color>b", kBase}});
    ExpectRuns("<b>bold</b>", {{"<b>bold</b>", kBase}});
    ExpectRuns("<color=nonsense>x</color>", {{"<color=nonsense>x</color>", kBase}});
    ExpectRuns("<color=#12345>x", {{"<color=#12345>x", kBase}});
    ExpectRuns("<color=red", {{"<color=red", kBase}});
    // The first "<" opens no tag and stays as text; the second ">" comes after a complete tag, so
    // it is text in red.
    ExpectRuns("1 < 2 <color=red>>", {{"1 < 2 ", kBase}, {">", kRed}});
}

class TextTest : public UiTest {};

TEST_F(TextTest, PlainModeShowsMarkupAndAlphaFadesEveryRun) {
    Text* text = scene.CreateObject("Label")->AddComponent<Text>();
    text->text = "<color=red>-5</color> hp";
    text->color = {1, 1, 1, 0.5f};
    EXPECT_EQ(text->visibleText(), "-5 hp");
    ASSERT_EQ(text->Runs().size(), 2u);
    // Opaque red in a text of alpha 0.5 comes out at alpha 0.5, keeping the tag's own hue.
    EXPECT_EQ(text->Runs()[0].color, (Color{1, 0, 0, 0.5f}));

    text->richText = false;
    EXPECT_EQ(text->visibleText(), "<color=red>-5</color> hp");
    ASSERT_EQ(text->Runs().size(), 1u);
    EXPECT_EQ(text->Runs()[0].text, text->text);
}
