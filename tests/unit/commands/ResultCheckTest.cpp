// The 2.x page's result check: input words read as the crunchers read them, the inputs' memory
// against what a stand-in decruncher writes, and what the "finished" notice then says.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Cruncher2Check.h"
#include "CurrentFolder.h"
#include "InputMemory.h"
#include "RunFlow.h"
#include "ScriptedServices.h"

namespace {

std::string prg(unsigned address, const std::string& data) {
    return std::string{static_cast<char>(address & 0xFF), static_cast<char>(address >> 8)} + data;
}

LoadedInput loaded(unsigned start, const std::string& bytes) {
    return {"input", start, std::vector<unsigned char>(bytes.begin(), bytes.end())};
}

// Two inputs merged: a program at $0801 and data loaded raw at $0900.
TEST(Memory, ComparesByAddressWhateverTheUnpackedRangeHolds) {
    const auto memory =
        InputMemory::load({loaded(0x0801, "ABCDEFGHIJKLMNOP"), loaded(0x0900, "xyz")});
    ASSERT_TRUE(memory);
    const std::string gap(0x0900 - 0x0811, '\0');
    struct Case {
        const char* name;
        std::string unpacked;
        unsigned trimmedBelow;
        std::optional<unsigned> difference;
    };
    const Case cases[] = {
        {"exact", prg(0x0801, "ABCDEFGHIJKLMNOP" + gap + "xyz"), 0, std::nullopt},
        {"a byte before, as basic starts",
         prg(0x0800, std::string(1, '\0') + "ABCDEFGHIJKLMNOP" + gap + "xyz"), 0, std::nullopt},
        {"a changed byte", prg(0x0801, "ABCDEFGHIJKLMNOP" + gap + "xYz"), 0, 0x0901},
        {"the end missing", prg(0x0801, "ABCDEFGHIJKLMNOP" + gap + "xy"), 0, 0x0902},
        {"the start missing", prg(0x0805, "EFGHIJKLMNOP" + gap + "xyz"), 0, 0x0801},
        {"the SYS line trimmed", prg(0x0805, "EFGHIJKLMNOP" + gap + "xyz"), 0x0901, std::nullopt},
        {"nothing unpacked", "", 0, 0x0801},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(memory->firstDifference(row.unpacked, row.trimmedBelow), row.difference)
            << row.name;
    }
}

TEST(Memory, NothingLoadsBeyondTheTopOfMemory) {
    EXPECT_TRUE(InputMemory::load({loaded(0xFFFD, "xyz")}));
    EXPECT_FALSE(InputMemory::load({loaded(0xFFFE, "xyz")}));
}

TEST(DescribeCycles, ReadsTheToolsMillionsOfCycles) {
    EXPECT_EQ(describeCycles(" Decrunch took 0.174540 Mcycles, speed was 14.71 kB/Mc"),
              " in 0.17 million cycles (about 0.17 s at 1 MHz)");
    EXPECT_EQ(describeCycles("Decrunch took 2.333695 Mcycles, speed"),
              " in 2.33 million cycles (about 2.33 s at 1 MHz)");
    EXPECT_EQ(describeCycles("Decrunch took 0.050867 Mcycles,"),
              " in 0.051 million cycles (about 0.051 s at 1 MHz)");
    EXPECT_EQ(describeCycles(" decrunched entry point $080D, from $0801 to $1208"), "");
}

// The word after -o, without the quotes a name of the temporary folder may need.
std::string nameAfterO(const std::string& line) {
    const std::size_t at = line.find(" -o ") + 4;
    if (line[at] == '\'') {
        return line.substr(at + 1, line.find('\'', at + 1) - at - 1);
    }
    return line.substr(at, line.find(' ', at) - at);
}

// Scripted services whose runs act as the real tools would on the files: the crunch writes the
// output, and the decrunch writes what `unpacked` holds to the name after -o.
class CheckServices : public ScriptedServices {
  public:
    std::function<std::optional<std::string>(const std::string&)> unpacked;
    RunStatus runCommand(const std::string& line) override {
        RunStatus status = ScriptedServices::runCommand(line);
        const std::string name = nameAfterO(line);
        const bool decrunch =
            line.find(" desfx ") != std::string::npos || line.find(" raw -d ") != std::string::npos;
        if (!decrunch) {
            std::ofstream(name, std::ios::binary) << "crunched";
        } else if (const std::optional<std::string> bytes = unpacked(line)) {
            std::ofstream(name, std::ios::binary) << *bytes;
        }
        return status;
    }
};

class Cruncher2Run : public CurrentFolder {
  protected:
    void SetUp() override {
        CurrentFolder::SetUp();
        write("mc64.prg", prg(0x0801, "program bytes"));
        fields.toolPath = "exomizer";
        fields.inputList = "mc64.prg";
        fields.output = "out.prg";
        fields.start = "0x0801";  // the stand-in program has no SYS line to start from
    }

    // The last box after a run. An output from an earlier run is made an hour old first: a
    // file time read in whole seconds (Windows) would not tell two quick runs apart.
    std::string run() {
        if (std::filesystem::exists(folder / "out.prg")) {
            std::filesystem::last_write_time(
                folder / "out.prg",
                std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        }
        const CommandResult command = buildCruncher2Command(fields, Interpreter::posixShell);
        runOrRefuse(services, command, cruncher2ToolRules(fields.mode),
                    [this, line = command.text()](Services& running) {
                        return checkCruncher2Result(running, fields, line);
                    });
        return services.log.back();
    }
    std::vector<std::string> decrunchLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : services.entriesStartingWith("run: ")) {
            if (line.find(" desfx ") != std::string::npos ||
                line.find(" -d -") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    Cruncher2Fields fields;
    CheckServices services;
};

TEST_F(Cruncher2Run, AnSfxThatUnpacksToItsInputIsVerifiedWithItsCycles) {
    services.unpacked = [](const std::string&) { return prg(0x0801, "program bytes"); };
    RunStatus decrunched;
    decrunched.standardOutputEnd = " Decrunch took 0.174540 Mcycles, speed..\n";
    services.runResults = {RunStatus{}, decrunched};
    EXPECT_EQ(run(),
              "box[ok/0]: finished\n\nout.prg: 8 bytes from 15 (53%)\nverified: decrunches to "
              "mc64.prg byte for byte in 0.17 million cycles (about 0.17 s at 1 MHz)");
    ASSERT_EQ(decrunchLines().size(), 1u);
    EXPECT_TRUE(decrunchLines()[0].starts_with("run: exomizer desfx -o "));
    EXPECT_TRUE(nameAfterO(decrunchLines()[0]).ends_with("unpacked.prg"));
    EXPECT_TRUE(decrunchLines()[0].ends_with(" -- out.prg"));       // an output may start with "-"
    EXPECT_EQ(services.entriesStartingWith("preview").size(), 1u);  // no second preview
}

TEST_F(Cruncher2Run, TheTemporaryFileIsRemovedWhateverTheOutcome) {
    services.unpacked = [](const std::string&) { return prg(0x0801, "program bytes"); };
    run();
    const std::filesystem::path temporary = nameAfterO(decrunchLines().at(0));
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_FALSE(std::filesystem::exists(temporary.parent_path()));
}

TEST_F(Cruncher2Run, AChangedByteIsAnErrorThatNamesItsAddress) {
    services.unpacked = [](const std::string&) { return prg(0x0801, "program Bytes"); };
    EXPECT_EQ(run(),
              "box[Error/16]: The output does not decrunch to its input: the first difference "
              "is at $0809. The output was kept.");
    EXPECT_TRUE(std::filesystem::exists(folder / "out.prg"));
}

// Measured: desfx of a program of a few bytes saves the decruncher's area ($00FD-$01F7).
TEST_F(Cruncher2Run, AnUnpackedAreaAwayFromTheInputsGivesNoVerdict) {
    services.unpacked = [](const std::string&) { return prg(0x00FD, std::string(250, 'x')); };
    EXPECT_TRUE(
        run().ends_with("\nnot verified: the tool's decrunch test saved another memory area"));
}

TEST_F(Cruncher2Run, ADecrunchThatFailsLeavesTheResultNotVerified) {
    services.unpacked = [](const std::string&) { return std::nullopt; };
    services.runResults = {RunStatus{},
                           RunStatus{true, 1, 0, "unimplemented opcode $A3 @ $2014\n"}};
    EXPECT_EQ(run(),
              "box[ok/0]: finished\n\nout.prg: 8 bytes from 15 (53%)\nnot verified: the tool "
              "could not decrunch it (unimplemented opcode $A3 @ $2014)");
}

// What a decrunch leaves that is no program is not read: a link (to an endless device, say) or
// more than a program can hold.
TEST_F(Cruncher2Run, ADecrunchThatLeavesNoProgramIsNotReadAndNotVerified) {
    services.unpacked = [](const std::string& line) -> std::optional<std::string> {
        std::error_code error;
        std::filesystem::create_symlink("/dev/zero", nameAfterO(line), error);
        return std::nullopt;
    };
    const std::string linked = run();
    if (std::filesystem::path::preferred_separator == '/') {
        EXPECT_TRUE(linked.ends_with(
            "\nnot verified: what the tool wrote when decrunching it is no plain file"))
            << linked;
    }
    services.unpacked = [](const std::string&) { return std::string(0x10003, 'x'); };
    EXPECT_TRUE(run().ends_with(
        "\nnot verified: the tool wrote more when decrunching it than a program can hold"));
}

TEST_F(Cruncher2Run, MemoryRunningOutInTheCheckKeepsTheRunsReport) {
    const CommandResult command = buildCruncher2Command(fields, Interpreter::posixShell);
    runOrRefuse(services, command, cruncher2ToolRules(fields.mode),
                [](Services&) -> std::optional<CheckOutcome> { throw std::bad_alloc(); });
    EXPECT_EQ(services.log.back(),
              "box[ok/0]: finished\n\nout.prg: 8 bytes from 15 (53%)\nnot verified: corvinta ran "
              "out of memory while checking it");
}

TEST_F(Cruncher2Run, ARawResultLongerThanItsInputDiffersWhereTheInputEnds) {
    fields.mode = Cruncher2Mode::raw;
    services.unpacked = [](const std::string&) { return prg(0x0801, "program bytes and more"); };
    EXPECT_EQ(run(),
              "box[Error/16]: The output does not decrunch to its input: the first difference "
              "is at $000F. The output was kept.");
}

TEST_F(Cruncher2Run, ARawCrunchIsDecrunchedWithItsDirectionAndComparedWithTheFile) {
    fields.mode = Cruncher2Mode::raw;
    fields.ticked = {"backwards", "reverse"};
    services.unpacked = [](const std::string&) { return prg(0x0801, "program bytes"); };
    EXPECT_TRUE(run().ends_with("\nverified: decrunches to mc64.prg byte for byte"));
    EXPECT_TRUE(decrunchLines().at(0).starts_with("run: exomizer raw -d -b -r -o "));
}

TEST_F(Cruncher2Run, ModesWithoutACheckRunNothingMore) {
    services.unpacked = [](const std::string&) { return "decrunched: 15 bytes"; };
    for (const Cruncher2Mode mode : {Cruncher2Mode::mem, Cruncher2Mode::level}) {
        fields.mode = mode;
        EXPECT_EQ(run(), "box[ok/0]: finished\n\nout.prg: 8 bytes from 15 (53%)");
    }
    fields.mode = Cruncher2Mode::raw;
    fields.ticked.insert("decrunch");
    EXPECT_EQ(run(), "box[ok/0]: finished\n\nout.prg: 20 bytes from 15 (133%)");
    EXPECT_EQ(services.entriesStartingWith("run: ").size(), 3u);
}

}  // namespace
