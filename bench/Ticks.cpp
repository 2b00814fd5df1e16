// The cost of a tick on the real interface table.
#include <winsock2.h>

#include <algorithm>

#include "bench/Bench.h"
#include "bench/Floor.h"

namespace {

// Datagrams to itself, each larger than the last, so that even peak and average never stand still.
class TGrowingTraffic {
public:
    TGrowingTraffic() {
        WSADATA version;
        WSAStartup(MAKEWORD(2, 2), &version);
        FSocket = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in self{};
        self.sin_family = AF_INET;
        self.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* address = reinterpret_cast<sockaddr*>(&self);
        int length = sizeof(self);
        // The port was left at 0, so bind picks a free one and getsockname writes it back into
        // self. Connecting the socket to that address makes it its own peer: send needs no target,
        // and recv takes only what this socket sent.
        Require(bind(FSocket, address, length) == 0 && getsockname(FSocket, address, &length) == 0 &&
                    connect(FSocket, address, length) == 0,
                "no socket on the loopback adapter");
    }
    ~TGrowingTraffic() { closesocket(FSocket); }

    void Send() {
        // The datagrams have 128 bytes, then 256, and so on. MeasureTicks sends 400 of them, the
        // last with 51,200 bytes; a UDP datagram over IPv4 holds at most 65,507, which limits how
        // many samples can be added.
        FData.append(128, 'x');
        const int size = FData.size();
        // Receiving into the same buffer is fine, as the bytes that come back are the ones it
        // holds.
        Require(send(FSocket, FData.data(), size, 0) == size && recv(FSocket, FData.data(), size, 0) == size,
                "a datagram was lost");
    }

private:
    SOCKET FSocket;
    std::string FData;
};

std::vector<std::string> Figures() {
    std::vector<std::string> texts;
    for (const TControl* figure : {SorvF->InOctSecST, SorvF->InPeakSecST, SorvF->InAvgSecST, SorvF->InTotalST,
                                   SorvF->OutOctSecST, SorvF->OutPeakSecST, SorvF->OutAvgSecST, SorvF->OutTotalST})
        texts.push_back(figure->Caption());
    return texts;
}

// The program watching the loopback adapter, among so many adapters in all.
class TWatchedProgram : public TRunningProgram {
public:
    explicit TWatchedProgram(int Adapters) : FAdapters(Adapters) {
        const auto& entries = SorvF->AdaptersCB->Items();
        // Finds the loopback adapter by its usual Linux name; the position in the list is the
        // entry to choose.
        Choose(std::ranges::find(entries, "lo", &TComboBox::TItem::Text) - entries.begin());
        // The first tick after the change of adapter stays outside the measurements.
        Tick();
    }

    void Measure(const char* Name, int Samples, bool Busy) {
        // Only the tick itself is timed; the sending and the reading of the figures stay outside.
        auto tick = [&] {
            if (Busy)
                FTraffic.Send();
            const auto before = Figures();
            const double seconds = SecondsOf([this] { Tick(); });
            const auto after = Figures();
            // With traffic each of the eight texts must change, and without it none may. A tick
            // that skipped its work would otherwise pass as a fast one.
            for (std::size_t i = 0; i < after.size(); ++i)
                Require((after[i] != before[i]) == Busy, "a figure does not follow the traffic");
            return seconds;
        };
        auto floor = [this] {
            // The row count shows that the bare read succeeded and saw the expected table.
            return SecondsOf([this] { Require(ReadTableBare() == FAdapters, "the number of adapters is wrong"); });
        };
        PrintRatio(Name, Samples, tick, floor);
    }

private:
    int FAdapters;
    TGrowingTraffic FTraffic;
};

}  // namespace

void MeasureTicks() {
    TWatchedProgram program(4);
    program.Measure("tick-idle", 200, false);
    program.Measure("tick-busy", 200, true);
    program.SendToTray();
    // Still busy, so the texts must go on changing while the window is hidden.
    program.Measure("tick-tray", 200, true);
    program.RestoreFromTray();
}

void MeasureManyAdapters() {
    // With 21 samples the median is one measured value, the eleventh, and not a mean of two.
    TWatchedProgram(256).Measure("tick-256", 21, true);
}
