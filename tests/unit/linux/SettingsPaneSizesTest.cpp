// The settings pane's size menu (linux/pyrolume.xml) offers the saver's own sizes: fill
// first, as the default that adds no option, then each fixed size in the table's order.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "saver/PictureSizes.h"

namespace {

using MenuEntry = std::pair<std::string, std::string>;  // label, arg-set ("" for none)

std::vector<MenuEntry> sizeMenu(const std::string& pane) {
    std::smatch select;
    if (!std::regex_search(pane, select, std::regex("<select id=\"size\">([^]*?)</select>")))
        return {};
    const std::string options = select[1];
    const std::regex option("<option\\b([^>]*)>"), label("_label=\"([^\"]*)\""), argSet("arg-set=\"([^\"]*)\"");
    std::vector<MenuEntry> entries;
    for (auto it = std::sregex_iterator(options.begin(), options.end(), option); it != std::sregex_iterator(); ++it) {
        const std::string attributes = (*it)[1];
        std::smatch found;
        MenuEntry entry;
        if (std::regex_search(attributes, found, label))
            entry.first = found[1];
        if (std::regex_search(attributes, found, argSet))
            entry.second = found[1];
        entries.push_back(entry);
    }
    return entries;
}

TEST(SettingsPane, TheSizeMenuListsTheSaversSizesFillFirstAndDefault) {
    std::ifstream file(PYROLUME_SETTINGS_PANE);
    ASSERT_TRUE(file) << PYROLUME_SETTINGS_PANE;
    std::stringstream pane;
    pane << file.rdbuf();
    std::vector<MenuEntry> expected = {{pictureSizeEntry(fillModeIndex).name, ""}};
    for (int32_t mode = 0; mode < fixedPictureSizeCount; ++mode)
        expected.push_back({pictureSizeEntry(mode).name, std::string("--size ") + pictureSizeEntry(mode).key});
    EXPECT_EQ(sizeMenu(pane.str()), expected);
}

}  // namespace
