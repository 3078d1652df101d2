#include "FileType.h"

#include <algorithm>

namespace fw {

namespace {

std::vector<FileType::Registration> &registry()
{
    static std::vector<FileType::Registration> known;
    return known;
}

} // namespace

void FileType::withdraw()
{
    if (!m_registered)
        return;
    auto &known = registry();
    auto found = std::find_if(
        known.begin(), known.end(), [this](const Registration &r) { return r.name == m_name; });
    if (found != known.end())
        known.erase(found);
    m_registered = false;
}

void FileType::setName(std::string value)
{
    withdraw();
    m_name = std::move(value);
}

void FileType::setExtensions(std::string value)
{
    withdraw();
    m_extensions = std::move(value);
}

void FileType::setMacType(std::string value)
{
    withdraw();
    m_macType = std::move(value);
}

void FileType::setMacCreator(std::string value)
{
    withdraw();
    m_macCreator = std::move(value);
}

void FileType::setMimeType(std::string value)
{
    withdraw();
    m_mimeType = std::move(value);
}

void FileType::setImported(bool value)
{
    withdraw();
    m_imported = value;
}

void FileType::setConformsTo(std::string value)
{
    withdraw();
    m_conformsTo = std::move(value);
}

FileType::operator std::string()
{
    if (!m_registered) {
        registry().push_back({m_name, m_macCreator, m_macType, m_extensions, m_uti});
        m_registered = true;
    }
    return m_name;
}

const std::vector<FileType::Registration> &FileType::registrations()
{
    return registry();
}

void FileType::clearRegistrations()
{
    registry().clear();
}

} // namespace fw
