#pragma once
// The roots of the form layer: objects, components that own other components and free them, and
// the handler type of most events.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TObject {
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

struct TComponent : TObject {
  // An owned component is freed with its owner; pass nullptr for none.
  explicit TComponent(TComponent* AOwner);
  // Frees the owned components, the last created first.
  ~TComponent() override;

  TComponent* FindComponent(std::string_view AName) const;

  std::string Name;
  TComponent* Owner = nullptr;
  std::vector<TComponent*> Components;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
