#pragma once
// The table of one kind of numbered object (windows, menus, files ...). A program fixes numbers of 0
// or more; -1 asks the table to pick one, far above the fixed ones.
#include <map>
#include <utility>

inline constexpr int numbered_first_picked = 0x40000000;

template <typename T>
struct numbered_table {
  std::map<int, T> objects;
};

// The object under the number; nullptr when the number names none.
template <typename T>
T* numbered_find(numbered_table<T>& table, int number) {
  const auto it = table.objects.find(number);
  return it == table.objects.end() ? nullptr : &it->second;
}

// The first number at or above numbered_first_picked that names nothing.
template <typename T>
int numbered_pick(const numbered_table<T>& table) {
  int number = numbered_first_picked;
  for (auto it = table.objects.lower_bound(number); it != table.objects.end() && it->first == number; ++it) ++number;
  return number;
}

// Resolves what a create operation was given: a fixed number as it is, -1 as a picked one; -1 for
// any other negative number (which names nothing and can name nothing).
template <typename T>
int numbered_resolve(const numbered_table<T>& table, int number) {
  if (number == -1) return numbered_pick(table);
  return number < 0 ? -1 : number;
}

// Stores a new object under the number (which must name none now) and returns it.
template <typename T>
T& numbered_put(numbered_table<T>& table, int number, T object) {
  return table.objects.insert_or_assign(number, std::move(object)).first->second;
}

// Takes the object out of the table; free(object) is the caller's. False when the number named none.
template <typename T>
bool numbered_take(numbered_table<T>& table, int number, T& taken) {
  const auto it = table.objects.find(number);
  if (it == table.objects.end()) return false;
  taken = std::move(it->second);
  table.objects.erase(it);
  return true;
}

// The number whose object satisfies the test; -1 when none does.
template <typename T, typename Test>
int numbered_find_if(const numbered_table<T>& table, Test test) {
  for (const auto& [number, object] : table.objects)
    if (test(object)) return number;
  return -1;
}
