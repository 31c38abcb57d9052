// Our HostServices table, the one every bound module's 0x0f import entry points
// to, and the scope that tells the services which gauge is calling.
//
// The services get no gauge argument of their own (a key event or a module
// variable names none), and the host makes every call on one thread, one at a
// time: so whichever gauge's routine or handler the host is running is the one
// a service call comes from.
#pragma once

#include <string_view>

#include "host_services.h"

namespace core {

class Gauge;

const HostServices& host_service_table();

// Whether `slot` names one of the services the table fills, as the call log names them.
bool is_host_service_slot(std::string_view slot);

// Marks `gauge` as the caller for the services while module code runs.
class ServiceScope {
public:
    explicit ServiceScope(Gauge& gauge);
    ~ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

private:
    Gauge* previous_;
};

} // namespace core
