#pragma once

// Object: the root of every object of the layer that a layout property list can
// be applied to (windows, controls, timers) and that a WeakRef can point to.
// Objects live in std::shared_ptr; properties that the layer hands over
// unchanged are kept here as stored values.

#include "PropertyValue.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace fw {

class PropertyTable;

class Object : public std::enable_shared_from_this<Object>
{
  public:
    Object() = default;
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
    virtual ~Object();

    // The class name used in messages and class checks.
    virtual const char *className() const { return "Object"; }
    // The properties that a layout property list may set on this class.
    virtual const PropertyTable &properties() const;

    // Values of properties that only pass through the layer, by canonical name.
    std::optional<PropertyValue> storedValue(const std::string &name) const;
    void storeValue(const std::string &name, PropertyValue value);

  private:
    std::map<std::string, PropertyValue> m_stored;
};

} // namespace fw
