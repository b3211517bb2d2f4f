// SPDX-License-Identifier: GPL-3.0-or-later
// Link layer and download speed: the codec on its own, whole downloads against the
// in-process relay emulator, and whole downloads through the lx7-emulator process on a
// pseudo-terminal paced at 56000 baud, each with the time the same bytes take on the
// line (10 bits a byte) as a counter beside the measured time.
#include "device/download.h"
#include "device/posix_serial_port.h"
#include "device/relay_compare.h"
#include "emulator/relay_emulator.h"
#include "emulator_process.h"
#include "support/scripted_prompt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace ziru;

// A port whose far end is the relay emulator; counts the bytes on the line.
class LoopbackPort : public SerialPort
{
public:
    // The port keeps a reference to the relay, so the relay must outlive the port.
    explicit LoopbackPort(RelayEmulator &relay) : relay_(relay) {}
    // Open ignores the path and always succeeds. Configure succeeds only once the port is open.
    bool Open(const std::string &) override { return open_ = true; }
    bool Configure() override { return open_; }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    // Each write goes to the relay at once and its whole answer is queued, so a later Read finds
    // the reply without waiting. The timeout is unused.
    std::size_t Write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds) override
    {
        // lineBytes counts both directions, written bytes here and read bytes in Read, as they
        // would cross a real line.
        lineBytes += bytes.size();
        const auto answer = relay_.Receive(bytes);
        incoming_.insert(incoming_.end(), answer.begin(), answer.end());
        return bytes.size();
    }
    std::size_t Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds) override
    {
        std::size_t n = 0;
        // Copies queued answer bytes until the buffer is full or the queue is empty. It returns
        // fewer bytes than asked, even 0, when the relay has sent less.
        while (n < buffer.size() && !incoming_.empty()) {
            buffer[n++] = incoming_.front();
            incoming_.pop_front();
        }
        lineBytes += n;
        return n;
    }
    // Both purges only drop queued answer bytes, because writes are never buffered here.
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
    // The word increases every iteration and wraps at 65536, so successive frames carry different
    // values.
    std::uint16_t word = 0;
    for (auto _ : state) {
        Frame frame = MakeWordFrame(kWriteWord, word++);
        // The frame is encoded in place and decoded with the same key, so each iteration is a full
        // round trip.
        EncodeFrame(frame, 0x5A);
        benchmark::DoNotOptimize(DecodeFrameChecked(frame, 0x5A));
    }
    // Items here are frames, so the report shows frames per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeDecodeFrame);

void BM_BuildAndScrambleBlock(benchmark::State &state)
{
    BlockWords words{};
    std::uint8_t key = kBaseKey;
    for (auto _ : state) {
        // Changing the first word every time gives each iteration a different block to build and
        // scramble.
        words[0]++;
        Block block = BuildBlock(words);
        ScrambleBlock(block, key);
        benchmark::DoNotOptimize(block);
    }
    // Throughput is counted as kBlockBytes per iteration.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBlockBytes));
}
BENCHMARK(BM_BuildAndScrambleBlock);

void BM_Download(benchmark::State &state)
{
    // The argument is the transfer speed setting: kTransferFast or kTransferNormal.
    const std::int32_t speed = static_cast<std::int32_t>(state.range(0));
    ProgramImage program{};
    ParamImage param{};
    // Seed 1 gives the same random program and parameter images on every run.
    std::mt19937 random(1);
    for (auto &w : program) {
        w = static_cast<std::uint16_t>(random());
    }
    for (auto &w : param) {
        w = static_cast<std::uint16_t>(random());
    }
    std::size_t lineBytes = 0;
    for (auto _ : state) {
        // A new relay, port and link on every iteration, so each download starts against a fresh
        // relay with an empty answer queue.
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
        // Each iteration's port starts counting at zero, so this holds the bytes of one download,
        // the last one.
        lineBytes = port.lineBytes;
    }
    state.counters["line_bytes"] = static_cast<double>(lineBytes);
    // Line time at 56000 baud with 10 bits per byte. For example, 5600 bytes take 5600 * 10 /
    // 56000 = 1 s.
    state.counters["line_seconds_at_56000"] = static_cast<double>(lineBytes) * 10.0 / 56000.0;
}
// One run per transfer speed.
BENCHMARK(BM_Download)->Arg(kTransferFast)->Arg(kTransferNormal)->Unit(benchmark::kMillisecond);

// Counts the bytes that cross a real port in both directions.
class CountingPort : public SerialPort
{
public:
    // Forwards every call to the wrapped port and adds counts and timings. The wrapped port must
    // outlive this wrapper.
    explicit CountingPort(SerialPort &port) : port_(port) {}
    bool Open(const std::string &path) override { return port_.Open(path); }
    bool Configure() override { return port_.Configure(); }
    void Close() override { port_.Close(); }
    bool IsOpen() const override { return port_.IsOpen(); }
    std::size_t Write(std::span<const std::uint8_t> bytes,
                      std::chrono::milliseconds timeout) override
    {
        // The write time includes any blocking inside the wrapped port, up to the timeout.
        const auto start = Clock::now();
        const std::size_t n = port_.Write(bytes, timeout);
        writeSeconds += Seconds(start);
        lineBytes += n;
        ++writes;
        return n;
    }
    std::size_t Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override
    {
        const auto start = Clock::now();
        const std::size_t n = port_.Read(buffer, timeout);
        readSeconds += Seconds(start);
        // Reads are split by requested size: a buffer of exactly kFrameBytes counts as a frame
        // answer, and any other size counts as a block. The split uses the requested size, not the
        // number of bytes received.
        const bool frame = buffer.size() == kFrameBytes;
        (frame ? frameReadSeconds : blockReadSeconds) += Seconds(start);
        (frame ? frameReads : blockReads) += 1;
        lineBytes += n;
        return n;
    }
    // Only PurgeReceive is timed. PurgeAll is forwarded without counting.
    void PurgeReceive() override
    {
        const auto start = Clock::now();
        port_.PurgeReceive();
        purgeSeconds += Seconds(start);
    }
    void PurgeAll() override { port_.PurgeAll(); }
    std::size_t lineBytes = 0;
    std::size_t writes = 0;
    double writeSeconds = 0;
    double readSeconds = 0;
    double purgeSeconds = 0;
    double frameReadSeconds = 0;
    double blockReadSeconds = 0;
    int frameReads = 0;
    int blockReads = 0;

private:
    using Clock = std::chrono::steady_clock;
    // Time since start in seconds, as a double.
    static double Seconds(Clock::time_point start)
    {
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    SerialPort &port_;
};

// A whole download through `lx7-emulator --pace`: the relay end sleeps for the line time
// of every byte it receives and sends, so the measured time is the line time plus what
// the editor adds per transaction (system calls, purges, scheduling).
void BM_PacedDownload(benchmark::State &state)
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
    // Starts the emulator with pacing. An empty device path means it did not start, and the
    // benchmark is skipped before any iteration.
    test::EmulatorProcess emulator({"--pace"});
    if (emulator.devicePath().empty()) {
        state.SkipWithError("lx7-emulator did not start");
        return;
    }
    std::size_t lineBytes = 0;
    int errors = 0;
    double seconds = 0;
    double readSeconds = 0;
    double writeSeconds = 0;
    double purgeSeconds = 0;
    std::size_t writes = 0;
    for (auto _ : state) {
        // A fresh port stack on every iteration: the counting wrapper around a POSIX port, a link
        // over it, and a context that names the emulator's device path.
        PosixSerialPort posix;
        CountingPort port(posix);
        SystemRandomBytes bytes;
        CommLink link(port, bytes);
        ScriptedPrompt prompt(0);
        DeviceContext context{link, prompt, emulator.devicePath(), true};
        NullDownloadProgress progress;
        DownloadSettings settings;
        settings.transferSpeed = speed;
        // seconds times the download call alone. It leaves out the stack setup that the
        // framework's own real time includes.
        const auto start = std::chrono::steady_clock::now();
        const int result = HandleDownloadAll(context, progress, settings, program, param);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (result != kDownloadComplete) {
            state.SkipWithError("download failed");
            break;
        }
        // Bytes, errors and writes keep the last iteration's values. The second totals add up over
        // iterations and are divided by the count after the loop.
        lineBytes = port.lineBytes;
        errors = link.CommErrorCount();
        readSeconds += port.readSeconds;
        writeSeconds += port.writeSeconds;
        purgeSeconds += port.purgeSeconds;
        writes = port.writes;
        // Mean wait for a frame's answer and for a block, in milliseconds.
        state.counters["frame_answer_ms"] =
            port.frameReadSeconds * 1000 / std::max(1, port.frameReads);
        state.counters["block_answer_ms"] =
            port.blockReadSeconds * 1000 / std::max(1, port.blockReads);
    }
    // bound is the pure line time. percent_over_line_time is how much longer the mean took: a mean
    // of 12 s against a 10 s bound gives 20 %.
    const double bound = static_cast<double>(lineBytes) * 10.0 / 56000.0;
    const double mean =
        state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0.0;
    state.counters["line_bytes"] = static_cast<double>(lineBytes);
    state.counters["line_seconds_at_56000"] = bound;
    state.counters["percent_over_line_time"] = bound > 0 ? (mean / bound - 1.0) * 100.0 : 0.0;
    state.counters["failed_transactions"] = errors;
    // Where the time went: waiting for answers, writing, purging.
    const double n = std::max<double>(1.0, static_cast<double>(state.iterations()));
    state.counters["read_wait_seconds"] = readSeconds / n;
    state.counters["write_seconds"] = writeSeconds / n;
    state.counters["purge_seconds"] = purgeSeconds / n;
    state.counters["writes"] = static_cast<double>(writes);
}
// Runs one iteration in real time. A paced download spends seconds of wall time mostly waiting,
// which CPU time would not show.
BENCHMARK(BM_PacedDownload)
    ->Arg(kTransferFast)
    ->Arg(kTransferNormal)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// Compare with Device in Fast mode through `lx7-emulator --pace`, the relay holding the
// images: every word of program memory and parameter words 10..511 read, nothing written.
// The bound is the line time of every byte the compare moved.
void BM_PacedCompareWithDevice(benchmark::State &state)
{
    ProgramImage program{};
    ParamImage param{};
    std::mt19937 random(2);
    // Only the words from kHeaderWords on are random. The header words of program stay zero.
    for (std::size_t i = kHeaderWords; i < kProgramWords; ++i) {
        program[i] = static_cast<std::uint16_t>(random());
    }
    for (auto &w : param) {
        w = static_cast<std::uint16_t>(random());
    }
    // The emulator's copy gets BuildHeader's words at its front. The compare is expected to report
    // Equal when it checks program against this copy.
    ProgramImage relay = program;
    const HeaderWords header = BuildHeader(program);
    std::copy(header.begin(), header.end(), relay.begin());
    // The directory name includes the process id. It is removed on both exit paths below, the
    // failed start and the normal end.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("ziru_bench_compare_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Writes each 16-bit word low byte first, then high byte, and returns the file's path for the
    // emulator's command line.
    const auto write = [&](const std::string &name, std::span<const std::uint16_t> words) {
        std::ofstream file(dir / name, std::ios::binary);
        for (const std::uint16_t w : words) {
            file.put(static_cast<char>(w & 0xFF));
            file.put(static_cast<char>(w >> 8));
        }
        return (dir / name).string();
    };
    // --load-program and --load-param preload the relay with the two files, so the compare reads
    // back the images written above.
    test::EmulatorProcess emulator({"--pace", "--load-program", write("program.bin", relay),
                                    "--load-param", write("param.bin", param)});
    if (emulator.devicePath().empty()) {
        state.SkipWithError("lx7-emulator did not start");
        std::filesystem::remove_all(dir);
        return;
    }
    std::size_t lineBytes = 0;
    int errors = 0;
    double seconds = 0;
    for (auto _ : state) {
        PosixSerialPort posix;
        CountingPort port(posix);
        SystemRandomBytes bytes;
        CommLink link(port, bytes);
        ScriptedPrompt prompt(0);
        DeviceContext context{link, prompt, emulator.devicePath(), true};
        NullDownloadProgress progress;
        const auto start = std::chrono::steady_clock::now();
        const RelayCompareReport report =
            CompareWithDeviceAll(context, progress, kTransferFast, program, param);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Any outcome other than Equal skips the benchmark, because the relay was loaded to match.
        if (report.outcome != RelayCompareOutcome::Equal) {
            state.SkipWithError("the compare did not find the relay equal");
            break;
        }
        lineBytes = port.lineBytes;
        errors = link.CommErrorCount();
    }
    std::filesystem::remove_all(dir);
    const double bound = static_cast<double>(lineBytes) * 10.0 / 56000.0;
    const double mean =
        state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0.0;
    state.counters["line_bytes"] = static_cast<double>(lineBytes);
    state.counters["line_seconds_at_56000"] = bound;
    state.counters["percent_over_line_time"] = bound > 0 ? (mean / bound - 1.0) * 100.0 : 0.0;
    state.counters["failed_transactions"] = errors;
}
BENCHMARK(BM_PacedCompareWithDevice)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// Single transactions through `lx7-emulator --pace`: a frame (8 bytes on the line, 1.43 ms
// at 56000 baud), and a set-address frame followed by a block read (8 + 70 bytes) or a
// block write (8 + 74 bytes). What the measured time adds to the line time is the
// per-transaction latency of the port layer, the pseudo-terminal and the scheduler.
void BM_PacedTransaction(benchmark::State &state)
{
    // Kind 0 times a lone frame. Kind 1 times a set-address frame plus a block read, and any other
    // value a set-address frame plus a block write.
    const int kind = static_cast<int>(state.range(0));
    test::EmulatorProcess emulator({"--pace"});
    PosixSerialPort port;
    SystemRandomBytes bytes;
    CommLink link(port, bytes);
    // The port is opened and configured directly here. If the emulator did not start or either
    // step fails, the benchmark is skipped.
    if (emulator.devicePath().empty() || !port.Open(emulator.devicePath()) || !port.Configure()) {
        state.SkipWithError("lx7-emulator did not start");
        return;
    }
    // BeginOperation is called once, before the loop. Every iteration then runs one transaction on
    // the same open link.
    link.BeginOperation();
    const std::array<std::uint16_t, kBlockWords> words{};
    BlockWords readBack{};
    const std::size_t lineBytes[] = {8, 8 + 70, 8 + 74};
    for (auto _ : state) {
        bool ok = false;
        switch (kind) {
        case 0:
            ok = link.SendAttention();
            break;
        case 1:
            ok = link.SetProgramReadAddress(32) && link.ReadProgramBlock(readBack);
            break;
        default:
            ok = link.SetProgramWriteAddress(32) && link.WriteProgramBlock(words);
            break;
        }
        if (!ok) {
            state.SkipWithError("no answer");
            break;
        }
    }
    // kind indexes the byte counts above. For example, 8 bytes give 8 * 10 * 1e6 / 56000 ≈ 1429
    // us, the 1.43 ms above, and 78 bytes give about 13929 us.
    state.counters["line_us"] = static_cast<double>(lineBytes[kind]) * 10 * 1e6 / 56000.0;
    // The link lives across all iterations, so this counts failed transactions over the whole run.
    state.counters["failed_transactions"] = link.CommErrorCount();
}
// ArgName labels the single argument, 0, 1 or 2, in the report. All three kinds are timed in real
// time.
BENCHMARK(BM_PacedTransaction)
    ->ArgName("frame_read_write")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
