// The 2.x page's tool generation: its version read, asked once per file as it stands, and the
// choices that its generation lacks refused in words.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "CurrentFolder.h"
#include "ScriptedServices.h"
#include "ToolVersion.h"

namespace {

TEST(ToolVersion, ReadsOnlyAVersionNumber) {
    // The number ends before a space or a comma, and at least one dot is required: "v3 " gives
    // nothing. The usage line names the tool but holds no version, so it must not match either.
    EXPECT_EQ(readExomizerVersion("---\nExomizer v3.1.1 Copyright (c)"), "3.1.1");
    EXPECT_EQ(readExomizerVersion("Exomizer v1.1.5, Copyright"), "1.1.5");
    EXPECT_EQ(readExomizerVersion("usage: exomizer level|mem|sfx|raw|desfx"), std::nullopt);
    EXPECT_EQ(readExomizerVersion("Exomizer v"), std::nullopt);
    EXPECT_EQ(readExomizerVersion("Exomizer v3 "), std::nullopt);
}

// The fields of the 2.x page with one change made by `change`.
template <typename Change>
Cruncher2Fields fieldsWith(Change change) {
    // Members not named here keep their defaults, so each case differs from the plain page only by
    // its own change.
    Cruncher2Fields fields{.toolPath = "exomizer", .inputList = "in.prg", .output = "out.prg"};
    change(fields);
    return fields;
}

// The page's target field holds a position in kCruncher2Targets, not the number given to -t, so
// the tests look the position up and do not depend on the table's order. An unknown number gives
// 0.
std::size_t targetNumbered(std::string_view number) {
    for (std::size_t at = 0; at < kCruncher2Targets.size(); ++at) {
        if (kCruncher2Targets[at].number == number) {
            return at;
        }
    }
    return 0;
}

TEST(ToolVersion, RefusesWhatTheGenerationLacks) {
    struct Case {
        const char* name;
        Cruncher2Fields fields;
        const char* version;
        std::optional<std::string> refusal;
    };
    const Cruncher2Fields plain = fieldsWith([](Cruncher2Fields&) {});
    const Cruncher2Fields c65 = fieldsWith([](auto& f) { f.target = targetNumbered("65"); });
    const Cruncher2Fields bbc = fieldsWith([](auto& f) { f.target = targetNumbered("48075"); });
    // The refusal expected for these fields is about "-l auto", which takes all three settings
    // together: the mem mode, the ticked box and the word in its edit field.
    const Cruncher2Fields autoLoad = fieldsWith([](auto& f) {
        f.mode = Cruncher2Mode::mem;
        f.ticked.insert("load2");
        f.values["Edit15"] = "auto";
    });
    // The value is attached to the option, so -y must be recognised by how the word begins and not
    // by the whole word.
    const Cruncher2Fields glued = fieldsWith([](auto& f) { f.otherOptions = "-q -y0801"; });
    // The quotes make "x -y" a single word, so the -y inside it is no option. A plain search of
    // the text for -y would refuse this wrongly.
    const Cruncher2Fields notAnOption = fieldsWith([](auto& f) { f.otherOptions = "-q \"x -y\""; });
    // An empty refusal means the run may go ahead. C65 passes with 3.1.1 and also with 4.0, so the
    // test is for 3 or later, not for exactly 3. With 1.1.5 even the plain fields are refused, as
    // that generation belongs to another page.
    const Case cases[] = {
        {"3.x takes everything", c65, "3.1.1", std::nullopt},
        {"2.x takes the plain choices", plain, "2.0.11", std::nullopt},
        {"C65", c65, "2.0.11",
         "The target C65 needs exomizer 3.x; the tool at exomizer is 2.0.11. Nothing was run."},
        {"BBC", bbc, "2.0.11",
         "The target BBC Micro B needs exomizer 3.x; the tool at exomizer is 2.0.11. Nothing was "
         "run."},
        {"-l auto", autoLoad, "2.0.11",
         "The load address auto (-l auto) needs exomizer 3.x; the tool at exomizer is 2.0.11. "
         "Nothing was run."},
        {"-y glued", glued, "2.0.11",
         "The option -y needs exomizer 3.x; the tool at exomizer is 2.0.11. Nothing was run."},
        {"a quoted word that holds -y", notAnOption, "2.0.11", std::nullopt},
        {"1.1.x", plain, "1.1.5",
         "The tool at exomizer is exomizer 1.1.5, which this page does not speak: use the 1.1.4-5 "
         "page. Nothing was run."},
        {"a later generation", c65, "4.0", std::nullopt},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(describeGenerationGap(row.fields, row.version, row.fields.toolPath), row.refusal)
            << row.name;
    }
}

class AskedVersion : public CurrentFolder {
  protected:
    // Wraps the version in a banner like the tool's own, with a line before it and text after it,
    // so versionOf has to pick the number out.
    static RunStatus answering(const char* version) {
        RunStatus status;
        status.standardOutputEnd = std::string("----\nExomizer v") + version + " Copyright\n";
        return status;
    }
};

TEST_F(AskedVersion, AskedOncePerFileAsItStands) {
    write("exomizer", "#!/bin/sh\n");
    ScriptedServices services;
    // The two answers differ on purpose: asking a second time too early would bring 3.1.1 where
    // 2.0.11 is expected.
    services.askResults = {answering("2.0.11"), answering("3.1.1")};
    ToolVersions versions;
    EXPECT_EQ(versions.versionOf(services, "./exomizer"), "2.0.11");
    EXPECT_EQ(versions.versionOf(services, "./exomizer"), "2.0.11");
    EXPECT_EQ(services.entriesStartingWith("ask:"), std::vector<std::string>{"ask: ./exomizer -v"});
    // Only the modification time moves, while content and size stay the same, so the time alone
    // must make the remembered answer stale. Five whole seconds remain visible even where file
    // times are coarse.
    std::filesystem::last_write_time(
        "exomizer", std::filesystem::last_write_time("exomizer") + std::chrono::seconds(5));
    EXPECT_EQ(versions.versionOf(services, "./exomizer"), "3.1.1") << "a new file is asked again";
    EXPECT_EQ(services.entriesStartingWith("ask:").size(), 2u);
}

TEST_F(AskedVersion, NothingIsAskedOfWhatIsNoPlainFile) {
    write("exomizer", "#!/bin/sh\n");
    ScriptedServices services;
    ToolVersions versions;
    // Each text is taken as a path and not as shell text. The second and third would reach the
    // existing tool if a shell read them, but no file has those names, and "." is a folder.
    for (const char* path : {"./missing", "./exomizer -q", "$(echo ./exomizer)", "."}) {
        EXPECT_EQ(versions.versionOf(services, path), std::nullopt) << path;
    }
    EXPECT_TRUE(services.entriesStartingWith("ask:").empty()) << services.logText();
    // No answer is scripted, so no version can be read. The single "ask:" entry tells this apart
    // from the paths above, which were turned away before anything was asked.
    EXPECT_EQ(versions.versionOf(services, "./exomizer"), std::nullopt) << "an unreadable answer";
    EXPECT_EQ(services.entriesStartingWith("ask:").size(), 1u);
}

}  // namespace
