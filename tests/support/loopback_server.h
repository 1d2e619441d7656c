#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hexpour {

// A real HTTP server on 127.0.0.1, on a thread of its own.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  static std::string Answer(const std::string& body, int status = 200);

  std::string Url(const std::string& path) const;
  // `bytes` is the whole answer, head included. A path without one is accepted and left hanging.
  void Serve(const std::string& path, std::string bytes);
  int Hits(const std::string& path);

 private:
  void Respond(int connection);

  int listener_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::map<std::string, int> hits_;
  std::vector<int> hanging_;
  std::thread thread_;
};

}  // namespace hexpour
