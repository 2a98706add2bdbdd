#pragma once
#include "admin/company_profile.h"

// The office of the tests, every value of its company profile set but the
// locality and the web address, which prints may go without.
inline company_profile::Profile sunriseOffice()
{
    company_profile::Profile p;
    p.name = "Sunrise Holidays";
    p.city = "Kochi";
    p.state = "Kerala";
    p.photoPath = "/srv/pics";
    p.street = "12/340 MG Road";
    p.pinCode = "682016";
    p.phones = "0484 2371234";
    p.email = "desk@sunrise.example";
    p.gstin = "32ABCDE1234F1Z5";
    p.bankName = "Federal Bank";
    p.accountName = "Sunrise Holidays";
    p.accountNo = "12340100056789";
    p.branch = "MG Road";
    p.ifsCode = "FDRL0001234";
    p.courtsCity = "Ernakulam";
    return p;
}
