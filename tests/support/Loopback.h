/*
 * Makes a known amount of TCP traffic for tests that watch the loopback counters. A second thread
 * drains the connection while the caller sends, so a payload larger than the socket buffers cannot
 * block the sender for good.
 */
#pragma once
// Real traffic that stays on this machine.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

// Sends Bytes over a TCP connection on 127.0.0.1 and reads them back.
inline void SendOverLoopback(int Bytes) {
    WSADATA data;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    int length = sizeof address;
    // The port was left at 0, so bind chose a free one; this reads it back for connect.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    ASSERT_EQ(listen(listener, 1), 0);

    // Written by the reader thread and read here only after join, so it needs no lock.
    int received = 0;
    std::thread reader([&] {
        SOCKET peer = accept(listener, nullptr, nullptr);
        char buffer[8192];
        int got;
        while ((got = recv(peer, buffer, sizeof buffer, 0)) > 0)
            received += got;
        closesocket(peer);
    });
    SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::string payload(Bytes, 'x');
    int sent = 0;
    while (sent < Bytes) {
        const int now = send(client, payload.data() + sent, Bytes - sent, 0);
        ASSERT_GT(now, 0);
        sent += now;
    }
    // Makes recv return 0 in the reader; without it join would wait forever.
    shutdown(client, SD_SEND);
    reader.join();
    closesocket(client);
    closesocket(listener);
    WSACleanup();
    EXPECT_EQ(received, Bytes);
}
