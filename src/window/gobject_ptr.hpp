#pragma once
// Owning handles for GObject and GLib values, so no path forgets an unref.
#include <glib-object.h>

#include <memory>
#include <utility>

namespace velloran::window {

template <typename T>
class GPtr {
 public:
  GPtr() = default;
  // Takes over one reference (a "transfer full" return value).
  explicit GPtr(T* p) : p_(p) {}
  GPtr(const GPtr& o) : p_(o.p_) {
    if (p_) g_object_ref(p_);
  }
  GPtr(GPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  GPtr& operator=(GPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~GPtr() {
    if (p_) g_object_unref(p_);
  }

  // Adds a reference of our own to a borrowed pointer ("transfer none").
  static GPtr ref(T* p) {
    if (p) g_object_ref(p);
    return GPtr(p);
  }

  T* get() const { return p_; }
  T* release() { return std::exchange(p_, nullptr); }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

// g_free for strings and other GLib allocations.
struct GFreeDeleter {
  void operator()(void* p) const { g_free(p); }
};

// A string GLib hands over ("transfer full").
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;

// Frees a value that has its own free or unref function (boxed types, lists):
// std::unique_ptr<GBytes, FreeWith<g_bytes_unref>>.
template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* p) const {
    if (p) Free(p);
  }
};

class GErrorHolder {
 public:
  GErrorHolder() = default;
  // Takes over an error made here (g_error_new and friends).
  explicit GErrorHolder(GError* e) : e_(e) {}
  GErrorHolder(const GErrorHolder&) = delete;
  GErrorHolder& operator=(const GErrorHolder&) = delete;
  ~GErrorHolder() {
    if (e_) g_error_free(e_);
  }
  GError** out() { return &e_; }
  GError* get() const { return e_; }
  explicit operator bool() const { return e_ != nullptr; }
  const char* message() const { return e_ ? e_->message : ""; }

 private:
  GError* e_ = nullptr;
};

}  // namespace velloran::window
