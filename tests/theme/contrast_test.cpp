// SPDX-License-Identifier: MIT
// Every text of the screens and the advert against what it is drawn on, in both colour schemes,
// at the contrast that text needs: 4.5:1, or 3:1 from 24 px on and for the focus ring, which is
// no text but must stand out from what it is drawn on. The colours are read from Theme.qml.

#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

struct scheme_colours {
    std::map<std::string, QColor> light;
    std::map<std::string, QColor> dark;
};

// `readonly property color NAME: dark ? "#dark" : "#light"`, or one colour for both.
scheme_colours read_theme(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    scheme_colours colours;
    const std::regex both(
        R"re(readonly property color (\w+): dark \? "(#[0-9a-fA-F]{6})" : "(#[0-9a-fA-F]{6})")re");
    for (std::sregex_iterator it(source.begin(), source.end(), both), end; it != end; ++it) {
        colours.dark[(*it)[1]] = QColor(QString::fromStdString((*it)[2]));
        colours.light[(*it)[1]] = QColor(QString::fromStdString((*it)[3]));
    }
    const std::regex one(R"re(readonly property color (\w+): "(#[0-9a-fA-F]{6})")re");
    for (std::sregex_iterator it(source.begin(), source.end(), one), end; it != end; ++it) {
        colours.dark[(*it)[1]] = QColor(QString::fromStdString((*it)[2]));
        colours.light[(*it)[1]] = colours.dark[(*it)[1]];
    }
    return colours;
}

const scheme_colours& theme() {
    static const scheme_colours colours = read_theme(WHEELWRIGHT_THEME_QML);
    return colours;
}

// Relative luminance as WCAG 2 defines it, from sRGB.
double luminance(const QColor& c) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the layouts draw on a background: a pressed button darkens its fill as Qt.darker(c, 1.2).
enum class fill { plain, darker };

struct pairing {
    const char* what;
    const char* text;
    const char* background;
    fill shade;
    int pixels;  // the smallest size the text is drawn at; 0 for the focus ring
};

const pairing pairings[] = {
    {"the screen titles", "text", "background", fill::plain, 22},
    {"the page header and the advert's words", "text", "background", fill::plain, 17},
    {"the captions, the odds lines at their smallest and the advert's label", "muted", "background",
     fill::plain, 10},
    {"the ticket count", "teal", "background", fill::plain, 30},
    {"the note that the tickets were copied", "teal", "background", fill::plain, 10},
    {"the selector values, the ticket lines and the exit bar's explanation", "text", "surface",
     fill::plain, 11},
    {"a button's caption", "textOnAccent", "accent", fill::plain, 18},
    {"a pressed button's caption", "textOnAccent", "accent", fill::darker, 18},
    {"the minus and plus signs", "accent", "background", fill::plain, 28},
    {"the minus and plus signs pressed", "accent", "outline", fill::plain, 28},
    {"the advert's close sign", "text", "surface", fill::plain, 22},
    {"the advert's close sign pressed", "text", "outline", fill::plain, 22},
    {"the focus ring beside a button", "focusRing", "background", fill::plain, 0},
    {"the focus ring beside a sign on its selector", "focusRing", "surface", fill::plain, 0},
};

struct contrast_case {
    pairing pair;
    bool dark;
};

void PrintTo(const contrast_case& c, std::ostream* out) {
    *out << c.pair.what << (c.dark ? " (dark)" : " (light)");
}

class Contrast : public testing::TestWithParam<contrast_case> {};

TEST_P(Contrast, MeetsWhatTextOfItsSizeNeeds) {
    const auto& [pair, dark] = GetParam();
    const auto& colours = dark ? theme().dark : theme().light;
    ASSERT_TRUE(colours.contains(pair.text)) << pair.text << " is not in Theme.qml";
    ASSERT_TRUE(colours.contains(pair.background)) << pair.background << " is not in Theme.qml";
    QColor behind = colours.at(pair.background);
    if (pair.shade == fill::darker) behind = behind.darker(120);
    const double needed = pair.pixels == 0 || pair.pixels >= 24 ? 3.0 : 4.5;
    EXPECT_GE(contrast(colours.at(pair.text), behind), needed)
        << pair.text << " " << colours.at(pair.text).name().toStdString() << " on "
        << pair.background << " " << behind.name().toStdString();
}

std::vector<contrast_case> every_case() {
    std::vector<contrast_case> cases;
    for (const bool dark : {false, true})
        for (const auto& pair : pairings)
            cases.push_back({pair, dark});
    return cases;
}

std::string case_name(const testing::TestParamInfo<contrast_case>& row) {
    std::string name = std::string(row.param.dark ? "dark_" : "light_") + row.param.pair.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, Contrast, testing::ValuesIn(every_case()), case_name);

// The formula against the figures everyone quotes: black on white is 21:1, and the light
// scheme's old accent under white text fell short at 3.99:1.
TEST(ContrastFormula, GivesTheKnownRatios) {
    EXPECT_NEAR(contrast(QColor("#000000"), QColor("#ffffff")), 21.0, 1e-9);
    EXPECT_NEAR(contrast(QColor("#ffffff"), QColor("#b86e00")), 3.99, 0.005);
    EXPECT_NEAR(contrast(QColor("#777777"), QColor("#ffffff")), 4.48, 0.005);
}

TEST(ThemeColours, AreReadForBothSchemes) {
    for (const char* name : {"background", "surface", "text", "muted", "accent", "teal"}) {
        EXPECT_TRUE(theme().light.contains(name)) << name;
        EXPECT_NE(theme().light.at(name), theme().dark.at(name)) << name;
    }
}

}  // namespace
