// Hands out serial numbers from 1 up, and first those that were given back, oldest first.
#pragma once

#include <deque>

namespace framework {

class GenerateID {
public:
    int GenerateId() {
        if (_caches.empty()) return ++_generateID;
        const int id = _caches.front();
        _caches.pop_front();
        return id;
    }
    void PutID(int id) { _caches.push_back(id); }

private:
    int _generateID = 0;
    std::deque<int> _caches;
};

}  // namespace framework
