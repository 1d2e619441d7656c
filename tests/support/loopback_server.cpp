/*
 * Answers HTTP requests with whole responses that a test has stored by path, and counts the
 * requests for each path. One thread handles the connections one after another. The mutex guards
 * answers_ and hits_, which that thread shares with the test, while hanging_ is the thread's alone
 * until the destructor has joined it.
 */
#include "tests/support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include <fmt/core.h>

namespace hexpour {

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The address leaves the port at 0, so the system picks a free one, and getsockname writes it
  // back for port_.
  if (bind(listener_, generic, size) || listen(listener_, 8) || getsockname(listener_, generic, &size)) {
    throw std::runtime_error("cannot listen on the loopback interface");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] {
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) Respond(connection);
  });
}

LoopbackServer::~LoopbackServer() {
  // Shutting the listener down makes the blocked accept fail, which ends the thread's loop and
  // lets join return. The descriptor is closed last, so its number cannot be reused while the
  // thread still accepts on it.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  for (const int connection : hanging_) close(connection);
  close(listener_);
}

std::string LoopbackServer::Answer(const std::string& body, int status) {
  return fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                     body.size(), body);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void LoopbackServer::Serve(const std::string& path, std::string bytes) {
  const std::lock_guard lock(mutex_);
  answers_[path] = std::move(bytes);
}

int LoopbackServer::Hits(const std::string& path) {
  const std::lock_guard lock(mutex_);
  return hits_[path];
}

void LoopbackServer::Respond(int connection) {
  std::string request;
  for (char byte; !request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;) request += byte;
  // In "GET /a HTTP/1.1" start is 4 and the next space is at 6, so the path is "/a".
  const size_t start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);

  std::unique_lock lock(mutex_);
  ++hits_[path];
  const std::string answer = answers_[path];
  // The answer is a copy, so Serve and Hits need not wait for a slow send.
  lock.unlock();
  if (answer.empty()) return hanging_.push_back(connection);
  // A client that stops reading without closing must not hold up the end of a test.
  const timeval patience{.tv_sec = 2};
  setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
  close(connection);
}

}  // namespace hexpour
