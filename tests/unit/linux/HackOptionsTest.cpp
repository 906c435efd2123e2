#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "linux/HackOptions.h"

namespace {

HackParse parse(std::vector<const char*> arguments, HackOptions& options, std::string& error) {
    arguments.insert(arguments.begin(), "pyrolume");
    return parseHackOptions(static_cast<int>(arguments.size()), arguments.data(), options, error);
}

TEST(HackOptions, WithoutArgumentsItOpensItsOwnWindowAtTheWindowsPace) {
    HackOptions options;
    std::string error;
    ASSERT_EQ(HackParse::run, parse({}, options, error));
    EXPECT_EQ(HackOptions::Mode::window, options.mode);
    EXPECT_EQ(10000, options.delayMicroseconds);
    EXPECT_FALSE(options.presetName || options.randomPreset || options.pictureMode || options.settingsFile ||
                 options.presetDirectory || options.seed || options.stepLimit);
    EXPECT_FALSE(options.interlaced || options.showFrameRate);
}

TEST(HackOptions, EveryOptionIsReadWithOneDashOrTwo) {
    const std::vector<const char*> arguments = {"root",       "preset",   "Big Mac",   "no-random", "interlaced",
                                                "size",       "1024x768", "fps",       "settings",  "/s/PyroLum.cfg",
                                                "preset-dir", "/p",       "delay",     "0",         "seed",
                                                "4294967295", "steps",    "2147483647"};
    for (const char* dashes : {"-", "--"}) {
        std::vector<std::string> written;
        for (const char* argument : arguments)
            written.push_back(std::islower(static_cast<unsigned char>(argument[0])) ? dashes + std::string(argument)
                                                                                    : argument);
        std::vector<const char*> argv;
        for (const std::string& argument : written)
            argv.push_back(argument.c_str());
        HackOptions options;
        std::string error;
        ASSERT_EQ(HackParse::run, parse(argv, options, error)) << dashes << ": " << error;
        EXPECT_EQ(HackOptions::Mode::root, options.mode);
        EXPECT_EQ("Big Mac", options.presetName.value());
        EXPECT_FALSE(options.randomPreset.value());
        EXPECT_TRUE(options.interlaced);
        EXPECT_EQ(5, options.pictureMode.value());
        EXPECT_TRUE(options.showFrameRate);
        EXPECT_EQ("/s/PyroLum.cfg", options.settingsFile.value());
        EXPECT_EQ("/p", options.presetDirectory.value());
        EXPECT_EQ(0, options.delayMicroseconds);
        EXPECT_EQ(4294967295u, options.seed.value());
        EXPECT_EQ(2147483647, options.stepLimit.value());
    }
}

TEST(HackOptions, TheOptionsEveryModuleTakesChangeNothing) {
    // As the settings dialog runs a preview: its own mode and window appended.
    HackOptions options;
    std::string error;
    ASSERT_EQ(HackParse::run, parse({"-root", "--install", "-noinstall", "--visual", "-window", "--mono", "-pair",
                                     "--verbose", "--no-fps", "--window-id", "0x401F50"},
                                    options, error))
        << error;
    EXPECT_EQ(HackOptions::Mode::windowId, options.mode);  // -visual took its value, -window
    EXPECT_EQ(0x401F50u, options.windowId);
    EXPECT_FALSE(options.showFrameRate);
    EXPECT_TRUE(options.verbose);  // the one that means something here: counts at the end
    ASSERT_EQ(HackParse::run, parse({"--fps", "-no-fps", "-fps"}, options, error));
    EXPECT_TRUE(options.showFrameRate);
}

TEST(HackOptions, TheXToolkitsOptionsAreTakenAndTheColoursIgnored) {
    HackOptions options;
    std::string error;
    ASSERT_EQ(HackParse::run, parse({"-display", ":3", "--sync", "-xrm", "*delay: 5", "--xrm", "pyrolume.size: 320x240",
                                     "-name", "fire", "--class", "Fires", "-fg", "red", "--bg", "black"},
                                    options, error))
        << error;
    EXPECT_EQ(":3", options.displayName.value());
    EXPECT_TRUE(options.synchronous);
    EXPECT_EQ((std::vector<std::string>{"*delay: 5", "pyrolume.size: 320x240"}), options.resources);
    EXPECT_EQ("fire", options.resourceName);
    EXPECT_EQ("Fires", options.resourceClass);
    EXPECT_EQ(10000, options.delayMicroseconds);  // resources are read with the display
}

TEST(HackOptions, GeometryGivesASizeAPlaceOrBoth) {
    const struct {
        const char* text;
        int width, height;  // 0: no size
        bool placed;
        int x, y;
        bool fromRight, fromBottom;
    } cases[] = {
        {"800x600+100+50", 800, 600, true, 100, 50, false, false},
        {"=320X240", 320, 240, false, 0, 0, false, false},
        {"-0+0", 0, 0, true, 0, 0, true, false},
        {"+10-20", 0, 0, true, 10, 20, false, true},
        {"1x1-5-6", 1, 1, true, 5, 6, true, true},
    };
    for (const auto& c : cases) {
        HackOptions options;
        std::string error;
        ASSERT_EQ(HackParse::run, parse({"-geometry", c.text}, options, error)) << c.text << ": " << error;
        const WindowGeometry& g = options.geometry.value();
        EXPECT_EQ(c.width, g.size ? g.size->width : 0) << c.text;
        EXPECT_EQ(c.height, g.size ? g.size->height : 0) << c.text;
        EXPECT_EQ(c.placed, g.placed) << c.text;
        EXPECT_EQ(c.x, g.x) << c.text;
        EXPECT_EQ(c.y, g.y) << c.text;
        EXPECT_EQ(c.fromRight, g.fromRight) << c.text;
        EXPECT_EQ(c.fromBottom, g.fromBottom) << c.text;
    }
}

TEST(HackOptions, ResourcesAreReadAsTheirOptions) {
    HackOptions options;
    std::string error;
    EXPECT_TRUE(applyHackResource("delay", "20000", options, error));
    EXPECT_TRUE(applyHackResource("size", "800x600", options, error));
    EXPECT_TRUE(applyHackResource("preset", "big-mac", options, error));
    EXPECT_EQ(20000, options.delayMicroseconds);
    EXPECT_EQ(4, options.pictureMode.value());
    EXPECT_EQ("big-mac", options.presetName.value());
    EXPECT_FALSE(applyHackResource("delay", "soon", options, error));
    EXPECT_NE(std::string::npos, error.find("not 'soon'")) << error;
    EXPECT_EQ(20000, options.delayMicroseconds);
    for (const char* name : hackResourceNames)
        EXPECT_TRUE(applyHackResource(name, name == std::string("delay") ? "1" : "640x480", options, error)) << name;
}

TEST(HackOptions, WindowIdsAreDecimalOrHexadecimal) {
    const struct {
        const char* text;
        unsigned long id;
    } cases[] = {{"0x1200007", 0x1200007}, {"0X1f", 31}, {"12345", 12345}, {"0xffffffff", 0xffffffff}};
    for (const auto& c : cases) {
        HackOptions options;
        std::string error;
        ASSERT_EQ(HackParse::run, parse({"-window-id", c.text}, options, error)) << c.text << ": " << error;
        EXPECT_EQ(HackOptions::Mode::windowId, options.mode);
        EXPECT_EQ(c.id, options.windowId) << c.text;
    }
}

TEST(HackOptions, TheLastChoiceCounts) {
    // The settings dialog appends its -window-id to a command line that may hold -root.
    HackOptions options;
    std::string error;
    ASSERT_EQ(HackParse::run,
              parse({"-root", "-window-id", "0x5", "-random", "-no-random", "-random"}, options, error));
    EXPECT_EQ(HackOptions::Mode::windowId, options.mode);
    EXPECT_TRUE(options.randomPreset.value());

    HackOptions other;
    ASSERT_EQ(HackParse::run,
              parse({"-window-id", "0x5", "-root", "-size", "320x240", "-size", "800x600"}, other, error));
    EXPECT_EQ(HackOptions::Mode::root, other.mode);
    EXPECT_EQ(4, other.pictureMode.value());
}

TEST(HackOptions, SizesAreTheSaversPictureSizesAndFill) {
    const char* sizes[] = {"320x240", "400x300", "512x384", "640x480", "800x600", "1024x768", "fill"};
    for (int32_t mode = 0; mode < 7; ++mode) {
        HackOptions options;
        std::string error;
        ASSERT_EQ(HackParse::run, parse({"-size", sizes[mode]}, options, error)) << sizes[mode];
        EXPECT_EQ(mode, options.pictureMode.value());
    }
}

TEST(HackOptions, BadArgumentsAreNamed) {
    const struct {
        std::vector<const char*> arguments;
        const char* errorPart;
    } cases[] = {
        {{"--visual"}, "--visual needs a value (V)"},
        {{"--size", "333x222"}, "--size wants one of"},
        {{"-size", "333x222"}, "-size wants one of 320x240, 400x300, 512x384, 640x480, 800x600, 1024x768, fill"},
        {{"-size", "640X480"}, "not '640X480'"},
        {{"-size", "1280x1024"}, "not '1280x1024'"},
        {{"-delay", "-1"}, "-delay wants microseconds 0 .. 10000000"},
        {{"-delay", "10000001"}, "not '10000001'"},
        {{"-delay", "1e4"}, "not '1e4'"},
        {{"-delay", ""}, "not ''"},
        {{"--window-id", "0"}, "--window-id wants a window number"},
        {{"-window-id", "0x"}, "not '0x'"},
        {{"-window-id", "0x100000000"}, "not '0x100000000'"},
        {{"-window-id", "12ab"}, "not '12ab'"},
        {{"-geometry", "800x"}, "-geometry wants a size and place"},
        {{"-geometry", "x600"}, "not 'x600'"},
        {{"-geometry", "0x600"}, "not '0x600'"},
        {{"-geometry", "800x600+1"}, "not '800x600+1'"},
        {{"-geometry", "800x600+1+2junk"}, "not '800x600+1+2junk'"},
        {{"-geometry", ""}, "not ''"},
        {{"-geometry", "99999999x1"}, "not '99999999x1'"},
    };
    for (const auto& c : cases) {
        HackOptions options;
        std::string error;
        EXPECT_EQ(HackParse::badArguments, parse(c.arguments, options, error)) << c.errorPart;
        EXPECT_NE(std::string::npos, error.find(c.errorPart)) << error;
    }
}

TEST(HackOptions, HelpIsAskedForAndListsEveryOption) {
    HackOptions options;
    std::string error;
    EXPECT_EQ(HackParse::help, parse({"-root", "-help", "-bogus"}, options, error));
    const std::string usage = hackUsage();
    for (const char* name :
         {"--root ",         "--window-id ID",   "--window ",       "--preset NAME",  "--random ",
          "--no-random ",    "--interlaced ",    "--size WxH|fill", "--fps ",         "--no-fps ",
          "--settings FILE", "--preset-dir DIR", "--delay USEC",    "--seed S",       "--steps N",
          "320x240",         "1024x768",         "--install",       "--noinstall",    "--visual V",
          "--mono",          "--pair",           "--verbose",       "--display NAME", "--geometry WxH+X+Y",
          "--sync",          "--xrm RESOURCE",   "--name NAME",     "--class CLASS",  "--fg COLOUR",
          "--bg COLOUR"})
        EXPECT_NE(std::string::npos, usage.find(name)) << name;
}

}  // namespace
