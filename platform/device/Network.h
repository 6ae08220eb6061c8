#pragma once

namespace device {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class INetwork {
public:
    virtual ~INetwork() = default;
    virtual NetworkReachability reachability() = 0;
};

// A desktop is taken to be on its local network; tests script the answer.
class LinuxNetwork final : public INetwork {
public:
    NetworkReachability reachability() override { return scripted; }
    NetworkReachability scripted = NetworkReachability::ReachableViaLocalAreaNetwork;
};

class Network {
public:
    static NetworkReachability internetReachability();
};

}  // namespace device
