// The real interface table under this machine: traffic that the test makes
// on 127.0.0.1 must show in the loopback adapter's counters.
#include "stats/TrafficUnit.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

TTraffic *Loopback(const TAdapters &List)
{
    for (int i = 0; i < List.Count(); ++i)
        if (List.Items(i)->Description == "lo")
            return List.Items(i);
    return nullptr;
}

// Sends Bytes over a TCP connection on 127.0.0.1 and reads them back.
void SendOverLoopback(int Bytes)
{
    WSADATA Data;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &Data), 0);
    SOCKET Listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(Listener, reinterpret_cast<sockaddr *>(&Address), sizeof Address), 0);
    int Length = sizeof Address;
    getsockname(Listener, reinterpret_cast<sockaddr *>(&Address), &Length);
    ASSERT_EQ(listen(Listener, 1), 0);

    int Received = 0;
    std::thread Reader([&] {
        SOCKET Peer = accept(Listener, nullptr, nullptr);
        char Buffer[8192];
        int Got;
        while ((Got = recv(Peer, Buffer, sizeof Buffer, 0)) > 0)
            Received += Got;
        closesocket(Peer);
    });
    SOCKET Client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    ASSERT_EQ(connect(Client, reinterpret_cast<sockaddr *>(&Address), sizeof Address), 0);
    std::string Payload(Bytes, 'x');
    int Sent = 0;
    while (Sent < Bytes) {
        const int Now = send(Client, Payload.data() + Sent, Bytes - Sent, 0);
        ASSERT_GT(Now, 0);
        Sent += Now;
    }
    shutdown(Client, SD_SEND);
    Reader.join();
    closesocket(Client);
    closesocket(Listener);
    WSACleanup();
    EXPECT_EQ(Received, Bytes);
}

TEST(RealTable, LoopbackCountsOurOwnTraffic)
{
    TAdapters List;
    ASSERT_GT(List.Count(), 0);
    TTraffic *Lo = Loopback(List);
    ASSERT_NE(Lo, nullptr) << "no adapter described as \"lo\"";
    EXPECT_EQ(Lo->MacAddress, "00-00-00-00-00-00");
    EXPECT_EQ(Lo->IPAddress, "127.  0.  0.  1");

    const int Bytes = 200000;
    SendOverLoopback(Bytes);
    List.Refresh();
    EXPECT_EQ(Lo->Ticks, 1u);
    EXPECT_GE(Lo->InDelta, DWORD(Bytes));
    EXPECT_GE(Lo->OutDelta, DWORD(Bytes));
    EXPECT_EQ(Lo, Loopback(List));
}

} // namespace
