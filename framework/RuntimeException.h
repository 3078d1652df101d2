#pragma once

// The exception classes of the layer. Program code sees failures as these; the
// exception guard catches RuntimeException and everything derived from it.

#include <memory>
#include <stdexcept>
#include <string>

namespace fw {

class RuntimeException : public std::exception
{
  public:
    explicit RuntimeException(std::string message = {}) : m_message(std::move(message)) {}

    const char *what() const noexcept override { return m_message.c_str(); }
    const std::string &Message() const { return m_message; }

    // The class name as the default unhandled-exception handler reports it.
    virtual const char *className() const { return "RuntimeException"; }
    virtual std::unique_ptr<RuntimeException> clone() const
    {
        return std::make_unique<RuntimeException>(*this);
    }

  private:
    std::string m_message;
};

// Gives a concrete exception class its name and a copy that keeps its type.
template <class Derived> class ExceptionOf : public RuntimeException
{
  public:
    using RuntimeException::RuntimeException;
    const char *className() const override { return Derived::kClassName; }
    std::unique_ptr<RuntimeException> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived &>(*this));
    }
};

#define FW_EXCEPTION_CLASS(Name)                                                                   \
    class Name final : public ExceptionOf<Name>                                                    \
    {                                                                                              \
      public:                                                                                      \
        using ExceptionOf<Name>::ExceptionOf;                                                      \
        static constexpr const char *kClassName = #Name;                                           \
    }

FW_EXCEPTION_CLASS(NilObjectException);
FW_EXCEPTION_CLASS(IllegalCastException);
FW_EXCEPTION_CLASS(OutOfBoundsException);
FW_EXCEPTION_CLASS(TypeMismatchException);
FW_EXCEPTION_CLASS(UnsupportedFormatException);
FW_EXCEPTION_CLASS(FunctionNotFoundException);
FW_EXCEPTION_CLASS(StackOverflowException);
FW_EXCEPTION_CLASS(ThreadAccessingUIException);
// A malformed layout property list; the message names the entry and its byte offset.
FW_EXCEPTION_CLASS(PropertyListException);

#undef FW_EXCEPTION_CLASS

} // namespace fw
