// Link layer and download speed: the codec on its own, and whole downloads against the
// in-process relay emulator, with the time the same bytes would take on the 56000 baud
// line (10 bits a byte) as a counter beside the measured time.
#include "device/download.h"
#include "editor/user_prompt.h"
#include "emulator/relay_emulator.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <random>

namespace {

using namespace ziru;

// A port whose far end is the relay emulator; counts the bytes on the line.
class LoopbackPort : public SerialPort {
public:
    explicit LoopbackPort(RelayEmulator &relay) : relay_(relay) {}
    bool Open(const std::string &) override { return open_ = true; }
    bool Configure() override { return open_; }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    std::size_t Write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds) override
    {
        lineBytes += bytes.size();
        const auto answer = relay_.Receive(bytes);
        incoming_.insert(incoming_.end(), answer.begin(), answer.end());
        return bytes.size();
    }
    std::size_t Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds) override
    {
        std::size_t n = 0;
        while (n < buffer.size() && !incoming_.empty()) {
            buffer[n++] = incoming_.front();
            incoming_.pop_front();
        }
        lineBytes += n;
        return n;
    }
    void PurgeReceive() override { incoming_.clear(); }
    void PurgeAll() override { incoming_.clear(); }
    std::size_t lineBytes = 0;

private:
    RelayEmulator &relay_;
    std::deque<std::uint8_t> incoming_;
    bool open_ = false;
};

void BM_EncodeDecodeFrame(benchmark::State &state)
{
    std::uint16_t word = 0;
    for (auto _ : state) {
        Frame frame = MakeWordFrame(kWriteWord, word++);
        EncodeFrame(frame, 0x5A);
        benchmark::DoNotOptimize(DecodeFrameChecked(frame, 0x5A));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeDecodeFrame);

void BM_BuildAndScrambleBlock(benchmark::State &state)
{
    BlockWords words{};
    std::uint8_t key = kBaseKey;
    for (auto _ : state) {
        words[0]++;
        Block block = BuildBlock(words);
        ScrambleBlock(block, key);
        benchmark::DoNotOptimize(block);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBlockBytes));
}
BENCHMARK(BM_BuildAndScrambleBlock);

void BM_Download(benchmark::State &state)
{
    const std::int32_t speed = static_cast<std::int32_t>(state.range(0));
    ProgramImage program{};
    ParamImage param{};
    std::mt19937 random(1);
    for (auto &w : program) {
        w = static_cast<std::uint16_t>(random());
    }
    for (auto &w : param) {
        w = static_cast<std::uint16_t>(random());
    }
    std::size_t lineBytes = 0;
    for (auto _ : state) {
        RelayEmulator relay({});
        LoopbackPort port(relay);
        SystemRandomBytes bytes;
        CommLink link(port, bytes);
        ScriptedPrompt prompt(0);
        DeviceContext context{link, prompt, "loopback", true};
        NullDownloadProgress progress;
        DownloadSettings settings;
        settings.transferSpeed = speed;
        const int result = HandleDownloadAll(context, progress, settings, program, param);
        if (result != kDownloadComplete) {
            state.SkipWithError("download failed");
            break;
        }
        lineBytes = port.lineBytes;
    }
    state.counters["line_bytes"] = static_cast<double>(lineBytes);
    state.counters["line_seconds_at_56000"] = static_cast<double>(lineBytes) * 10.0 / 56000.0;
}
BENCHMARK(BM_Download)->Arg(kTransferFast)->Arg(kTransferNormal)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
