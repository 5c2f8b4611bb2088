/*
 * Listens on a loopback port, and a thread accepts one connection, reads once, sends the fixed
 * reply and closes.
 */
#include "support/one_shot_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

OneShotServer::OneShotServer(std::string reply) : reply_(std::move(reply)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listener_, 1);
  // The port was left at 0, so the system picked a free one, which is asked for here. Listening
  // starts before the thread does, so a client may connect as soon as the constructor returns.
  socklen_t length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] {
    const int connection = accept(listener_, nullptr, nullptr);
    char buffer[4096];
    const ssize_t read = recv(connection, buffer, sizeof buffer, 0);
    if (read > 0) request_.assign(buffer, static_cast<size_t>(read));
    send(connection, reply_.data(), reply_.size(), 0);
    close(connection);
  });
}

OneShotServer::~OneShotServer() {
  thread_.join();
  close(listener_);
}

std::string OneShotServer::Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

}  // namespace Testing
