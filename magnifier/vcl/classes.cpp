#include "classes.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : Owner(AOwner) {
  if (Owner) Owner->Components.push_back(this);
}

TComponent::~TComponent() {
  while (!Components.empty()) delete Components.back();  // each one takes itself off the list
  if (Owner) {
    auto& list = Owner->Components;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  for (TComponent* c : Components)
    if (c->Name == AName) return c;
  return nullptr;
}
