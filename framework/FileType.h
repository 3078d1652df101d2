#pragma once

// FileType: a document type the application declares. Converting it to a
// String registers it with the platform once (an in-process registry here:
// the Linux desktop has no type or creator codes) and yields its Name.
// A setter called while it is registered first withdraws the registration.

#include <string>
#include <vector>

namespace fw {

class FileType
{
  public:
    struct Registration
    {
        std::string name;
        std::string macCreator;
        std::string macType;
        std::string extensions;
        std::string uti;
    };

    const std::string &Name() const { return m_name; }
    void setName(std::string value);
    void setExtensions(std::string value);
    void setMacType(std::string value);
    void setMacCreator(std::string value);
    void setMimeType(std::string value);
    void setImported(bool value);
    void setConformsTo(std::string value);
    const std::string &Extensions() const { return m_extensions; }
    const std::string &MacType() const { return m_macType; }
    const std::string &MacCreator() const { return m_macCreator; }
    const std::string &MimeType() const { return m_mimeType; }
    bool Imported() const { return m_imported; }
    const std::string &ConformsTo() const { return m_conformsTo; }
    const std::string &UTI() const { return m_uti; }
    bool isRegistered() const { return m_registered; }

    // Operator_Convert: registers the type if needed, then returns Name.
    operator std::string();

    static const std::vector<Registration> &registrations();
    static void clearRegistrations();

  private:
    void withdraw();

    std::string m_name;
    std::string m_extensions;
    std::string m_macType;
    std::string m_macCreator;
    std::string m_mimeType;
    bool m_imported = false;
    std::string m_conformsTo;
    std::string m_uti;
    bool m_registered = false;
};

} // namespace fw
