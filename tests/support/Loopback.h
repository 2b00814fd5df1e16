#pragma once
// Real traffic that stays on this machine.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

// Sends Bytes over a TCP connection on 127.0.0.1 and reads them back.
inline void SendOverLoopback(int Bytes)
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
