#include "serve_store.hpp"

#include <memory>

namespace velloran::testserver {

std::string_view request_path(std::string_view target) {
  const auto end = target.find_first_of("?#");
  return end == std::string_view::npos ? target : target.substr(0, end);
}

void mount_store(httplib::Server& server, const assets::Store& store, std::string origin) {
  // httplib hands handlers a decoded path; resolution must decode the raw target itself once.
  server.Get(R"([\s\S]*)", [&store, origin = std::move(origin)](const httplib::Request& req,
                                                                 httplib::Response& res) {
    const std::string_view raw = req.target.empty() ? std::string_view(req.path) : req.target;
    auto answer = store.resolve(request_path(raw));
    if (!answer) {
      res.status = 404;  // only when not even the entry page is stored
      res.set_content("no entry page in the store\n", "text/plain");
      return;
    }
    res.set_header("Access-Control-Allow-Origin", origin);
    // A sized content provider is sent as it is: httplib would otherwise recompress every text
    // answer on each request.
    auto body = std::make_shared<std::vector<std::uint8_t>>(std::move(answer->body));
    res.set_content_provider(
        body->size(), answer->content_type,
        [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          return sink.write(reinterpret_cast<const char*>(body->data()) + offset, length);
        });
  });
}

}  // namespace velloran::testserver
