// Service types: the local services modules and machine-Arduino links address, each with a main
// port and a TCP port that may not exceed it.
import { Box, Typography } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { NumberInput, RecordListPage, TextInput, type FormController } from '../../core/form/index.ts';
import { col, ValueChip } from '../../core/list/index.ts';
import { readNotices, writeNotices } from '../../core/notices/index.ts';
import { ServiceTypeService, type ServiceType } from '../../core/services/ServiceTypeService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { tcpAboveMain } from './ports.ts';

type Form = { service: string; port: string; port_tcp: string };
const EMPTY: Form = { service: '', port: '', port_tcp: '' };
const TCP_ABOVE = 'TCP port cannot be greater than main port';

const filled = (v: Form) => v.service.trim() !== '' && v.port.trim() !== '' && v.port_tcp.trim() !== '';

function Fields({ form, adding }: { form: FormController<Form>; adding: boolean }) {
  const above = tcpAboveMain(form.values.port, form.values.port_tcp);
  return (
    <>
      <TextInput field={form.field('service')} label="Service Name *" placeholder={adding ? 'Enter service name' : undefined} upperCase />
      <NumberInput field={form.field('port')} label="Service PORT *" placeholder={adding ? 'Enter port number' : undefined} decimals={0} ignoreMinus />
      <NumberInput
        field={{ ...form.field('port_tcp'), error: above ? TCP_ABOVE : undefined }}
        label="Service PORT TCP *"
        placeholder={adding ? 'Enter TCP port number' : undefined}
        decimals={0}
        ignoreMinus
      />
    </>
  );
}

function Ports({ label, name, port, tcp }: { label: string; name: string; port: string; tcp: string }) {
  return (
    <Box sx={{ mb: 1 }}>
      <Typography>{label}</Typography>
      <Typography sx={{ fontWeight: 'bold' }}>{name}</Typography>
      <Typography variant="body2">{`PORT: ${port} | TCP: ${tcp}`}</Typography>
    </Box>
  );
}

export default function ServicePage() {
  return (
    <RecordListPage<ServiceType, Form>
      guard={Perm.VIEW_ARDUINO}
      setting={Perm.SETTING_ARDUINO}
      texts={{
        title: 'Service',
        description: 'Manage and configure system services and network ports',
        searchPlaceholder: 'Search by Service ID, Name...',
        plural: 'services',
        spinnerTitle: 'Loading Service...',
        empty: { title: 'No Services Found', noneLine: 'No services available in the system' },
      }}
      load={(q) => ServiceTypeService.getService<ServiceType>(q.keyword, { page: q.page, limit: q.limit })}
      notices={readNotices('services', { notFound: 'Service not found' })}
      pageSizes={PageSizes.tens}
      rowKey={(r) => displayText(r.service_id)}
      columns={[
        col<ServiceType>('service_id', 'Service ID', (v) => <ValueChip value={v} />),
        col<ServiceType>('service', 'Service Name'),
        col<ServiceType>('PORT', 'Service PORT', (v) => <ValueChip value={v} color="secondary" />),
        col<ServiceType>('port_tcp', 'Service PORT TCP', (v) => <ValueChip value={v} color="secondary" />),
      ]}
      add={{ label: 'Add New Service', firstLabel: 'Add First Service' }}
      editLabel="Edit Service"
      dialog={{
        empty: EMPTY,
        toForm: (r) => ({ service: fieldText(r.service), port: fieldText(r.PORT), port_tcp: fieldText(r.port_tcp) }),
        texts: {
          addTitle: 'Add New Service',
          addSubtitle: 'Configure a new system service with network ports',
          editTitle: 'Edit Service',
          editSubtitle: (r) => `Update service configuration: ${displayText(r.service_id, '')}`,
          create: 'Create Service',
          update: 'Update Service',
        },
        canCreate: (v) => filled(v) && !tcpAboveMain(v.port, v.port_tcp),
        // An emptied field is not sent either: a port must stay a number.
        canUpdate: (v, loaded) =>
          filled(v) && !tcpAboveMain(v.port, v.port_tcp) && (v.service !== loaded.service || v.port !== loaded.port || v.port_tcp !== loaded.port_tcp),
        confirmCreate: (v) => ({
          title: 'Confirm Service Creation',
          intro: 'You are about to create a new service with the following details:',
          values: [
            { label: 'Service Name:', value: v.service },
            { label: 'PORT:', value: v.port },
            { label: 'PORT TCP:', value: v.port_tcp },
          ],
          question: 'Are you sure you want to create this service?',
          actionLabel: 'Confirm',
        }),
        confirmUpdate: (v, row) => ({
          title: 'Confirm Service Update',
          intro: 'You are about to update service:',
          content: (
            <>
              <Ports label="From:" name={displayText(row.service, '')} port={displayText(row.PORT, '')} tcp={displayText(row.port_tcp, '')} />
              <Ports label="To:" name={v.service} port={v.port} tcp={v.port_tcp} />
            </>
          ),
          question: 'Are you sure you want to update this service?',
          actionLabel: 'Update',
        }),
        save: (v, row) =>
          ServiceTypeService.saveService({
            service: v.service,
            port: Number(v.port),
            port_tcp: Number(v.port_tcp),
            user_id: sessionStore.getItem(SessionKey.userId) ?? '',
            ...(row ? { service_id: fieldText(row.service_id) } : {}),
          }),
        createNotices: writeNotices('service', 'add'),
        updateNotices: writeNotices('service', 'edit'),
        fields: (form, row) => <Fields form={form} adding={row === null} />,
      }}
      remove={{
        label: 'Delete Service',
        call: (r) => ServiceTypeService.deleteService({ service_id: fieldText(r.service_id) }),
        notices: writeNotices('service', 'delete'),
        texts: (r) => ({
          kind: 'service',
          title: 'Confirm Service Deletion',
          values: [
            { label: 'Service ID: ', value: r.service_id },
            { label: 'Service Name: ', value: r.service },
            { label: 'Service Port: ', value: r.PORT },
            { label: 'Service Port T: ', value: r.port_tcp },
          ],
        }),
      }}
    />
  );
}
