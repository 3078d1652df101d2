#include "PropertyList.h"

#include "Control.h"
#include "Object.h"
#include "PropertyTable.h"
#include "RuntimeException.h"
#include "detail/IgnoringCase.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>

namespace fw {

namespace {

static_assert(std::endian::native == std::endian::little, "lists are read as little-endian");

template <class T> void appendRaw(std::string &out, T value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

void appendValue(std::string &out, PropertyType type, const PropertyValue &value)
{
    switch (type) {
    case PropertyType::Integer:
    case PropertyType::Enumeration:
        appendRaw(out, std::get<std::int64_t>(value));
        break;
    case PropertyType::ByteEnumeration:
        appendRaw(out, static_cast<std::uint8_t>(std::get<std::int64_t>(value)));
        break;
    case PropertyType::Boolean:
        appendRaw(out, static_cast<std::uint8_t>(std::get<bool>(value) ? 1 : 0));
        break;
    case PropertyType::Single:
        appendRaw(out, std::get<float>(value));
        break;
    case PropertyType::Double:
        appendRaw(out, std::get<double>(value));
        break;
    case PropertyType::Color: {
        const Color c = std::get<Color>(value);
        for (std::uint8_t byte : {c.byte0, c.byte1, c.byte2, c.byte3})
            appendRaw(out, byte);
        break;
    }
    case PropertyType::String: {
        const auto &text = std::get<std::string>(value);
        appendRaw(out, static_cast<std::uint32_t>(text.size()));
        out += text;
        break;
    }
    }
}

// Reads one list, keeping track of where it is for the messages.
class ListReader
{
  public:
    ListReader(Object &target, std::string_view list) : m_target(target), m_list(list) {}

    void run()
    {
        while (m_pos < m_list.size()) {
            m_entryStart = m_pos;
            ++m_entry;
            m_name = readName();
            if (detail::sameIgnoringCase(m_name, "InitialParent"))
                placeInside(readString());
            else
                assign();
        }
    }

  private:
    [[noreturn]] void fail(const std::string &what) const
    {
        std::string entry = "entry " + std::to_string(m_entry);
        if (!m_name.empty())
            entry += " '" + m_name + "'";
        throw PropertyListException("layout list for " + std::string(m_target.className()) + ", " +
                                    entry + " at byte offset " + std::to_string(m_entryStart) +
                                    ": " + what);
    }

    std::string readName()
    {
        m_name.clear();
        const auto blank = m_list.find(' ', m_pos);
        if (blank == std::string_view::npos)
            fail("the list ends inside the entry's name");
        std::string name(m_list.substr(m_pos, blank - m_pos));
        if (name.empty())
            fail("the entry has no name");
        for (unsigned char c : name) {
            if (!std::isalnum(c))
                fail("the name holds a byte that is not an ASCII letter or digit");
        }
        m_pos = blank + 1;
        return name;
    }

    const char *take(std::size_t count)
    {
        if (m_list.size() - m_pos < count)
            fail("the list ends inside the entry's value (" + std::to_string(count) +
                 " bytes needed, " + std::to_string(m_list.size() - m_pos) + " left)");
        const char *start = m_list.data() + m_pos;
        m_pos += count;
        return start;
    }

    template <class T> T readRaw()
    {
        T value;
        std::memcpy(&value, take(sizeof(T)), sizeof(T));
        return value;
    }

    std::string readString()
    {
        const auto count = readRaw<std::uint32_t>();
        const char *bytes = take(count);
        return std::string(bytes, count);
    }

    PropertyValue readValue(PropertyType type)
    {
        switch (type) {
        case PropertyType::Integer:
        case PropertyType::Enumeration:
            return readRaw<std::int64_t>();
        case PropertyType::ByteEnumeration:
            return std::int64_t{readRaw<std::uint8_t>()};
        case PropertyType::Boolean: {
            const auto byte = readRaw<std::uint8_t>();
            if (byte > 1)
                fail("a Boolean must be 0 or 1, not " + std::to_string(byte));
            return byte == 1;
        }
        case PropertyType::Single:
            return readRaw<float>();
        case PropertyType::Double:
            return readRaw<double>();
        case PropertyType::Color: {
            const char *b = take(4);
            return Color{static_cast<std::uint8_t>(b[0]),
                         static_cast<std::uint8_t>(b[1]),
                         static_cast<std::uint8_t>(b[2]),
                         static_cast<std::uint8_t>(b[3])};
        }
        case PropertyType::String:
            return readString();
        }
        fail("unknown property type");
    }

    void assign()
    {
        const PropertySpec *spec = m_target.properties().find(m_name);
        if (!spec)
            fail(std::string("the class ") + m_target.className() + " has no such property");
        PropertyValue value = readValue(spec->type);
        if (spec->assign)
            spec->assign(m_target, value);
        else
            m_target.storeValue(spec->name, std::move(value));
    }

    void placeInside(const std::string &containerName)
    {
        auto *control = dynamic_cast<Control *>(&m_target);
        if (!control)
            fail("only a control can be placed inside another");
        if (containerName.empty())
            return;
        try {
            control->placeInside(containerName);
        } catch (const RuntimeException &e) {
            fail(e.Message());
        }
    }

    Object &m_target;
    std::string_view m_list;
    std::size_t m_pos = 0;
    std::size_t m_entryStart = 0;
    int m_entry = 0;
    std::string m_name;
};

} // namespace

std::string encodePropertyList(const PropertyRows &entries)
{
    std::string out;
    for (const auto &entry : entries) {
        out += entry.name;
        out += ' ';
        appendValue(out, entry.type, entry.value);
    }
    return out;
}

void SetProperties(Object &target, std::string_view list)
{
    ListReader(target, list).run();
}

} // namespace fw
