// Updates an empty store from a loopback ".pack", against hashing the same bytes from memory.

#include <fstream>

#include "bench/support/Measure.h"
#include "engine/core/Engine.h"
#include "engine/core/Jobs.h"
#include "engine/storage/Files.h"
#include "startup/assets/AssetManager.h"
#include "tests/support/files/Faults.h"
#include "tests/support/files/TemporaryFolder.h"
#include "tests/support/http/LoopbackServer.h"

namespace {

constexpr std::size_t kTotalBytes = 256 << 20;
constexpr std::size_t kArchives = 200;
constexpr int kRuns = 5;

// Multiplying before dividing makes each slice end exactly where the next begins, and the last at
// the end of the pack. The 268,435,456 bytes do not divide by 200, so sizes differ by one byte:
// slice 0 has 1,342,177 and slice 3, from 4,026,531 to 5,368,709, has 1,342,178.
std::string_view Slice(std::string_view pack, std::size_t index) {
  const std::size_t begin = pack.size() * index / kArchives;
  return pack.substr(begin, pack.size() * (index + 1) / kArchives - begin);
}

std::string CatalogueOf(std::string_view pack) {
  Nerq::AssetTable entries;
  for (std::size_t i = 0; i < kArchives; ++i) {
    const std::string_view bytes = Slice(pack, i);
    entries[fmt::format("archive{}", i)].data.info = {
        .version = 1, .size = static_cast<std::uint32_t>(bytes.size()), .md5 = engine::Md5::Of(bytes)};
  }
  Nerq::IndexFile index;
  index.Append(entries);
  return index.bytes();
}

// The most this process has held in memory since the mark was last reset.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  // The word after the label is the figure in kilobytes. If the label is missing, the loop ends
  // with the stream failed, so the read below fails too and ends the run.
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  double kilobytes = 0;
  bench::Require(static_cast<bool>(status >> kilobytes), "the peak memory can be read");
  return kilobytes / 1024;
}

void ResetPeak() {
  // Writing 5 here makes Linux lower the peak to what is resident now. The flush forces the write
  // before the stream is tested; without it a refusal would go unnoticed.
  bench::Require(static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5" << std::flush),
                 "the peak memory can be reset");
}

}  // namespace

int main() {
  engine::Engine engine;
  const engine::WorkerPool workers;
  const std::string pack = test::Noise(kTotalBytes, 1);
  test::LoopbackServer server;
  server.Serve("/main", CatalogueOf(pack));
  server.Serve("/main.pack", pack);

  double hashSeconds = 1e9, updateSeconds = 1e9, extraMegabytes = 0;
  for (int run = 0; run < kRuns; ++run) {
    hashSeconds = std::min(hashSeconds, bench::Seconds([&] { bench::Keep(engine::Md5::Of(pack).data()); }));

    // A new folder for each run keeps the store empty at the start, and one in shared memory keeps
    // the disk's speed out of the time.
    const test::TemporaryFolder folder("/dev/shm");
    Nerq::AssetManager store(folder / "main");
    // The pack is already resident, so the mark is reset and read first, and the difference
    // afterwards holds just what the update added.
    ResetPeak();
    const double before = PeakMegabytes();
    updateSeconds = std::min(updateSeconds, bench::Seconds([&] {
                               engine::Task update = store.GetOrDownload({}, [](const Nerq::DownloadProgress&) {},
                                                                         {{server.url("/main")}});
                               while (update.Step()) engine.RunFrame(0);
                             }));
    extraMegabytes = std::max(extraMegabytes, PeakMegabytes() - before);

    // A second manager opens the same path, so the count does not rest on the object that did the
    // update.
    bench::Require(Nerq::AssetManager(folder / "main").assets().size() == kArchives, "every archive is recorded");
    for (std::size_t i = 0; i < kArchives; ++i) {
      bench::Require(engine::FileHolds(folder / fmt::format("archive{}", i), Slice(pack, i)), "every archive is whole");
    }
  }
  bench::PrintFigure("md5_seconds", hashSeconds);
  bench::PrintFigure("update_seconds", updateSeconds);
  bench::PrintFigure("update_vs_md5", updateSeconds / hashSeconds);
  bench::PrintFigure("extra_memory_mb", extraMegabytes);
}
