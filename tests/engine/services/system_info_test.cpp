/*
 * Checks what SystemInfo says about the machine, and the parsers that pick one field out of
 * cpuinfo, meminfo and os-release text. The first test runs against the real machine, so it asks
 * for little more than non-empty values and a Linux system; the parsers get fixed strings.
 */
#include <gtest/gtest.h>

#include "engine/services/ProcText.h"
#include "engine/services/ServiceTexts.h"
#include "engine/services/SystemInfo.h"

using namespace engine;

TEST(SystemInfo, DescribesTheMachineAndIsHeadlessUntilAFrontEndSaysOtherwise) {
    EXPECT_FALSE(SystemInfo::DeviceModel().empty());
    EXPECT_FALSE(SystemInfo::ProcessorType().empty());
    EXPECT_GE(SystemInfo::ProcessorCount(), 1);
    EXPECT_GT(SystemInfo::SystemMemorySize(), 0);
    EXPECT_EQ(SystemInfo::OperatingSystem().rfind("Linux ", 0), 0u) << SystemInfo::OperatingSystem();

    EXPECT_EQ(SystemInfo::GraphicsDeviceName(), "headless");
    EXPECT_EQ(SystemInfo::GraphicsMemorySize(), 0);
    SystemInfo::SetGraphicsDevice("Test GPU", 2048);
    EXPECT_EQ(SystemInfo::GraphicsDeviceName(), "Test GPU");
    EXPECT_EQ(SystemInfo::GraphicsMemorySize(), 2048);
    // The graphics device is static state shared by the process, so the headless values are put
    // back for later tests.
    SystemInfo::SetGraphicsDevice(kHeadlessGraphicsDevice, 0);
}

TEST(ProcText, ReadsTheFieldsOfKnownTexts) {
    EXPECT_EQ(CpuModelFromCpuinfo("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Xeon(R) CPU @ 2.20GHz\n"),
              "Intel(R) Xeon(R) CPU @ 2.20GHz");
    // Without a "model name" line the Hardware line is used.
    EXPECT_EQ(CpuModelFromCpuinfo("processor\t: 0\nBogoMIPS\t: 48.00\n\nHardware\t: BCM2835\n"), "BCM2835");
    EXPECT_EQ(CpuModelFromCpuinfo("processor\t: 0\n"), std::nullopt);

    // Kilobytes become whole megabytes, rounded down: 16303364 / 1024 is 15921.25, giving 15921.
    EXPECT_EQ(MemTotalMbFromMeminfo("MemTotal:       16303364 kB\nMemFree:         1024 kB\n"), 15921);
    EXPECT_EQ(MemTotalMbFromMeminfo("MemFree: 1024 kB\n"), std::nullopt);
    EXPECT_EQ(MemTotalMbFromMeminfo("MemTotal: lots\n"), std::nullopt);

    EXPECT_EQ(PrettyNameFromOsRelease("NAME=\"Some OS\"\nPRETTY_NAME=\"Some OS 12 (name)\"\nID=some\n"),
              "Some OS 12 (name)");
    // The quotes around the value are optional, and dropped when present.
    EXPECT_EQ(PrettyNameFromOsRelease("PRETTY_NAME=Plain\n"), "Plain");
    EXPECT_EQ(PrettyNameFromOsRelease("NAME=x\n"), std::nullopt);
}
