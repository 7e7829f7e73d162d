/*
 * Feeds property-list text to the parser and checks the values, the errors and the trace events
 * that come back. Most cases build a body, wrap it in the XML header and the plist element, and
 * parse it from memory; good text also goes through a helper that ties the result to the error
 * string. The last test goes through real files instead, using the shared asset root and the
 * shared trace, so the order of clearing, loading and taking events matters there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Trace.h"
#include "engine/storage/Plist.h"

using namespace engine;

namespace {

std::string wrap(const std::string& body)
{
    // The raw string opens directly with the declaration, because XML allows nothing, not even a
    // line break, ahead of it.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist SYSTEM "plist.dtd">
<plist version="1.0">)" +
           body + "</plist>";
}

Plist parsed(const std::string& text)
{
    std::string error;
    Plist p = Plist::parse(text, error);
    // Checks both directions: a value must come with an empty error, and no value must come with a
    // message.
    EXPECT_EQ(p.isNone(), !error.empty()) << error;
    return p;
}

} // namespace

TEST(Plist, ReadsEveryKind)
{
    Plist p = parsed(wrap(R"(<dict>
        <key>name</key><string>Tool &amp; spray</string>
        <key>empty</key><string/>
        <key>count</key><integer> -42 </integer>
        <key>big</key><integer>9000000000</integer>
        <key>rate</key><real>2.5e1</real>
        <key>whole</key><real>3</real>
        <key>on</key><true/>
        <key>off</key><false/>
        <key>when</key><date>2014-05-01T10:00:00Z</date>
        <!-- a comment between entries -->
        <key>list</key><array><integer>1</integer><dict><key>x</key><real>-0.5</real></dict><array/></array>
    </dict>)"));
    ASSERT_EQ(p.type(), Plist::Type::Dictionary);
    // Ten keys; the XML comment between the entries adds none.
    EXPECT_EQ(p.size(), 10u);
    EXPECT_EQ(p["name"].asString(), "Tool & spray");
    EXPECT_EQ(p["empty"].type(), Plist::Type::String);
    EXPECT_EQ(p["count"].asInteger(), -42);
    EXPECT_EQ(p["count"].asReal(), -42.0); // an integer reads as a real
    // Too large for 32 bits, so this fails if the value is narrowed on the way.
    EXPECT_EQ(p["big"].asInteger(), 9000000000);
    EXPECT_EQ(p["rate"].asReal(), 25.0);
    EXPECT_EQ(p["rate"].asInteger(), 25); // and a real as an integer
    // The tag decides the type, not the digits: 3 without a fraction is still a Real.
    EXPECT_EQ(p["whole"].type(), Plist::Type::Real);
    EXPECT_TRUE(p["on"].asBool());
    EXPECT_EQ(p["off"].type(), Plist::Type::Boolean);
    EXPECT_FALSE(p["off"].asBool());
    EXPECT_EQ(p["when"].asString(), "2014-05-01T10:00:00Z");
    EXPECT_EQ(p["list"].size(), 3u);
    EXPECT_EQ(p["list"][1]["x"].asReal(), -0.5);
    EXPECT_EQ(p["list"][2].type(), Plist::Type::Array);
    // Lookups that find nothing chain to nothing, and nothing reads as "", 0 or false.
    EXPECT_TRUE(p["absent"].isNone());
    EXPECT_TRUE(p["list"][7]["x"][0].isNone());
    EXPECT_TRUE(p["name"]["x"].isNone());
    EXPECT_EQ(p["absent"].asString(), "");
    EXPECT_EQ(p["name"].asInteger(), 0);
    // No conversion from number to truth: -42 is not zero, yet it reads as false.
    EXPECT_FALSE(p["count"].asBool());
    EXPECT_EQ(p.find("absent"), nullptr);
}

TEST(Plist, TheLanguageDictionaryGivesATextPerLanguage)
{
    Plist names = parsed(wrap(R"(<dict><key>Play</key><array>
        <string>ar</string><string>de</string><string>en</string></array></dict>)"));
    EXPECT_EQ(names["Play"][2].asString(), "en");
    // Index 13 lies past the three entries and reads as empty text, so a short array needs no
    // bounds check by the caller.
    EXPECT_EQ(names["Play"][13].asString(), "");
}

TEST(Plist, ADamagedListGivesNothing)
{
    // The 200 opening and closing tags balance, so the nesting depth is the only reason to refuse
    // this text.
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "<array>";
    for (int i = 0; i < 200; ++i)
        deep += "</array>";
    // The number cases fail for different reasons: 12abc has trailing letters, twenty nines exceed
    // a 64-bit integer (about 9.2e18), and 1e999 exceeds a double (about 1.8e308).
    std::string cases[] = {
        "",
        "not xml at all",
        wrap("<dict><key>a</key><string>cut off"),
        "<dict><key>a</key><true/></dict>",                   // no <plist> around it
        wrap(""),                                             // a <plist> with nothing in it
        wrap("<dict><key>a</key></dict>"),                    // a key without a value
        wrap("<dict><key>a</key><key>b</key><true/></dict>"), // a key where a value belongs
        wrap("<dict><string>a</string><true/></dict>"),       // a value where a key belongs
        wrap("<dict><key>a</key><integer>12abc</integer></dict>"),
        wrap("<dict><key>a</key><integer>99999999999999999999</integer></dict>"),
        wrap("<dict><key>a</key><real>nan</real></dict>"),
        wrap("<dict><key>a</key><real>1e999</real></dict>"),
        wrap("<dict><key>a</key><real></real></dict>"),
        wrap("<dict><key>a</key><colour>red</colour></dict>"),
        wrap(deep),
    };
    for (auto& text : cases) {
        std::string error;
        EXPECT_TRUE(Plist::parse(text, error).isNone()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Cut anywhere, a good list never reads wrongly or crashes.
    std::string good = wrap("<dict><key>a</key><array><real>1.5</real><string>x</string></array></dict>");
    // Each pass parses a proper prefix, from the empty string up to the text without its final
    // ">".
    for (size_t n = 0; n < good.size(); ++n) {
        std::string error;
        Plist::parse(good.substr(0, n), error);
    }
}

TEST(Plist, LoadingReportsAMissingOrDamagedFile)
{
    std::string folder = testing::TempDir();
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // it is loaded. Here the dict is never closed and its key has no value.
    std::ofstream(folder + "damaged.plist") << wrap("<dict><key>a</key>");
    std::ofstream(folder + "good.plist") << wrap("<dict><key>a</key><integer>1</integer></dict>");
    Files::instance().setAssetRoot(folder);
    for (const char* name : {"no such list.plist", "damaged.plist"}) {
        Trace::instance().clear();
        EXPECT_TRUE(Plist::load(name).isNone());
        auto events = Trace::instance().take();
        // Stops the test on a wrong count, since the lines below index both events.
        ASSERT_EQ(events.size(), 2u) << name;
        EXPECT_EQ(events[0].kind, "missing");
        EXPECT_EQ(events[0].name, name);
        EXPECT_EQ(events[1].kind, "log");
        EXPECT_NE(events[1].name.find(name), std::string::npos);
    }
    EXPECT_EQ(Plist::load("good.plist")["a"].asInteger(), 1);
    // Nothing clears the trace before this load, so it also relies on the loop's last take()
    // having emptied it.
    EXPECT_TRUE(Trace::instance().take().empty());
    std::remove((folder + "damaged.plist").c_str());
    std::remove((folder + "good.plist").c_str());
}
