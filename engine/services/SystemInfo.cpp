/*
 * Answers questions about the machine from Linux's /proc, /sys and os-release texts and from
 * system calls. The queries that read text files try the more telling source first and fall back
 * step by step, ending in a fixed answer instead of an error. Only the graphics device is kept in
 * memory: SetGraphicsDevice stores it and two getters read it, all under one mutex.
 */
#include "engine/services/SystemInfo.h"

#include "engine/services/ProcText.h"
#include "engine/services/ServiceTexts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace engine {

namespace {

constexpr size_t kMaxRead = 1 << 20;

// Reads chunk by chunk until the end, since files under /proc report no useful size. The last
// chunk is usually short: read then fails, but gcount still tells how many bytes to keep. nullopt
// means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char chunk[4096];
    while (text.size() < kMaxRead && in.read(chunk, sizeof chunk).gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
    }
    return text;
}

std::string FirstLine(std::string text) {
    // Device-tree texts end in a NUL, sysfs texts in a newline.
    size_t end = text.find_first_of(std::string("\n\0", 2));
    if (end != std::string::npos) text.resize(end);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Name and memory share one mutex; each getter locks separately, so two calls may straddle a
// change.
struct Graphics {
    std::mutex mutex;
    std::string name = kHeadlessGraphicsDevice;
    int memoryMb = 0;
};

Graphics& TheGraphics() {
    static Graphics g;
    return g;
}

}  // namespace

std::string SystemInfo::DeviceModel() {
    auto vendor = ReadText("/sys/devices/virtual/dmi/id/sys_vendor");
    auto product = ReadText("/sys/devices/virtual/dmi/id/product_name");
    std::string v = vendor ? FirstLine(*vendor) : "";
    std::string p = product ? FirstLine(*product) : "";
    // A vendor alone is not an answer: without a product name the device tree is tried next.
    if (!p.empty()) return v.empty() ? p : v + " " + p;
    if (auto tree = ReadText("/proc/device-tree/model")) {
        std::string model = FirstLine(*tree);
        if (!model.empty()) return model;
    }
    return kUnknownText;
}

std::string SystemInfo::ProcessorType() {
    if (auto cpuinfo = ReadText("/proc/cpuinfo")) {
        if (auto model = CpuModelFromCpuinfo(*cpuinfo)) return *model;
    }
    utsname u{};
    // Reached when cpuinfo gives no model; the answer is then just the architecture, such as
    // "x86_64".
    if (uname(&u) == 0) return u.machine;
    return kUnknownText;
}

int SystemInfo::ProcessorCount() {
    unsigned n = std::thread::hardware_concurrency();
    // The library returns 0 when it cannot tell, and callers always get at least 1.
    return n == 0 ? 1 : static_cast<int>(n);
}

std::string SystemInfo::GraphicsDeviceName() {
    Graphics& g = TheGraphics();
    std::lock_guard lock(g.mutex);
    return g.name;
}

int SystemInfo::GraphicsMemorySize() {
    Graphics& g = TheGraphics();
    std::lock_guard lock(g.mutex);
    return g.memoryMb;
}

void SystemInfo::SetGraphicsDevice(const std::string& name, int memoryMb) {
    Graphics& g = TheGraphics();
    std::lock_guard lock(g.mutex);
    g.name = name;
    g.memoryMb = memoryMb < 0 ? 0 : memoryMb;
}

int SystemInfo::SystemMemorySize() {
    if (auto meminfo = ReadText("/proc/meminfo")) {
        if (auto mb = MemTotalMbFromMeminfo(*meminfo)) return *mb;
    }
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    // Widened before multiplying: 2097152 pages of 4096 bytes are 8589934592 bytes, beyond 32
    // bits, and give 8192 MB.
    if (pages > 0 && pageSize > 0) return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    return 0;
}

std::string SystemInfo::OperatingSystem() {
    std::ostringstream out;
    utsname u{};
    if (uname(&u) == 0) {
        out << u.sysname << " " << u.release << " " << u.machine;
    } else {
        out << kUnknownText;
    }
    std::optional<std::string> pretty;
    // The second path is tried when the first cannot be opened or holds no pretty name.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        if (auto text = ReadText(path)) {
            pretty = PrettyNameFromOsRelease(*text);
            if (pretty) break;
        }
    }
    if (pretty) out << " (" << *pretty << ")";
    return out.str();
}

}  // namespace engine
